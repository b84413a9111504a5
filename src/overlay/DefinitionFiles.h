// Keeps the image-ID definition files in order. Each file is replaced whole or not at all, and each
// operation reports a file that it could not read or write by False.
#pragma once

#include "platform/Path.h"

namespace quadrell {

/// Writes the built-in definition, creating its directory and replacing any file there.
bool MakeDetailIdDefault(const TPath& Path);

/// Makes the in-use file from the default definition beside it, unless it exists.
bool MakeUsesIniFile(const TPath& Path);

/// Rebuilds an in-use file of an earlier version from its definition, keeping the user's choices.
bool UpgradeUsesIniFile(const TPath& Path);

/// Writes the default definition unless the file exists.
bool EnsureDefaultDefinition(const TPath& Path);

} // namespace quadrell
