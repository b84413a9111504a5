// Two rewrites of an item line while it is loaded. Both take fields from the reference definition:
// the file in the data directory that the "File" key of the loaded definition names.
#pragma once

#include "overlay/IdData.h"

namespace quadrell {

/// The pitch substitution shows the stored beam-pitch item under the name, and with the value, of the pitch.
struct TAttChangeTbl {
    static constexpr std::string_view Section = "CT_Others";
    static constexpr std::wstring_view StoredName = L"ﾎﾞﾘｭｰﾑｽｷｬﾝﾍﾘｶﾙﾋﾞｰﾑﾋﾟｯﾁ";
    static constexpr std::wstring_view ShownName = L"ﾎﾞﾘｭｰﾑｽｷｬﾝﾍﾘｶﾙﾋﾟｯﾁ";

    std::string StoredValue; ///< the line as the file has it, which the save puts back
};

/// Rewrites Item's Name and Value if it is the beam pitch and differs from the pitch. True when it did.
bool ApplyAttChange(std::wstring_view RefFile, TIdData& Item, TAttChangeTbl& AttChange);

/// Gives the scan time and the volume scan index the reference's layout, where theirs is too narrow.
void RepairItemLayout(std::wstring_view RefFile, TIdData& Item);

} // namespace quadrell
