// The in-use form of a definition, worked out in memory.
#pragma once

#include "text/IniFile.h"

namespace quadrell {

/// Keeps the item lines that are well formed and either shown or given a position, the pages that still
/// have such lines, and the general sections. The combination-analysis page is kept whole and hidden.
void ReduceToUsesIni(TIniFile& Ini);

/// Gives New's pages and items the visibility that they have in Old, an in-use file from before V1.93.
void CarryFlagsOver(const TIniFile& Old, TIniFile& New);

} // namespace quadrell
