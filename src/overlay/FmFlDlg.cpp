/*
 * Lists the definition files of a directory and hands back the one the user settles on.
 * ListConfigFiles fills the rows before the dialog is shown, and selecting a row copies its name
 * to the edit field, where a name can also be typed. The OK button and a double click both end in
 * Accept, which lets Confirm check the name and ask about unsaved changes. Only then are the
 * results set and the dialog closed with mrOk.
 */
#include "overlay/FmFlDlg.h"

#include "overlay/DefinitionFormat.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "text/Format.h"
#include "ui/Dialogs.h"

namespace quadrell {

using namespace ui;

namespace {

std::wstring ReadUserKey(const TIniFile& Ini, std::string_view Key) {
    return FromCp932(Ini.Read(UserSection, Key));
}

// A name for which JoinInside gives no path counts as missing too.
bool IsMissing(const TPath& Directory, std::wstring_view FileName) try {
    const auto Path = JoinInside(Directory, FileName);
    return !Path || !FileExists(*Path);
} catch (const TFileError&) {
    return false; // there but out of reach, which loading it will report
}

} // namespace

TFrmFlDlg::TFrmFlDlg() : TForm(L"Config File Dialog", {552, 326}) {
    BbtnCancel.SetText(strings::CancelButton);
    LblFlList.SetText(strings::ExistingFilesLabel);
    LblFlDir.FocusControl = &EditFlDir;
    LblFlList.FocusControl = &LvFlList;
    DefaultButton = &BbtnOk;

    OnShow = [this] { FormShow(); };
    BbtnOk.OnClick = [this] { BbtnOkClick(); };
    LvFlList.OnDblClick = [this] { LvFlListDblClick(); };
    LvFlList.OnSelectItem = [this](TListItem& Row, bool Selected) { LvFlListSelectItem(Row, Selected); };
}

// Adds to the rows already there, so it is meant to be called once for each dialog. A missing
// in-use file is treated as an empty one, and files without a user section are left out.
void TFrmFlDlg::ListConfigFiles(const TPath& Dir, std::wstring_view CurrentFile) {
    const TIniFile InUse = LoadIniFile(JoinPath(Dir, strings::UsesFileName)).value_or(TIniFile());
    const std::wstring InUseRef = ReadUserKey(InUse, FileKey);
    EditFlDir.SetText(Dir);

    for (const std::wstring& FileName : ListFiles(Dir, L".ini")) {
        const auto Ini = FileName != strings::UsesFileName ? LoadIniFile(JoinPath(Dir, FileName)) : std::nullopt;
        if (!Ini || !Ini->HasSection(UserSection))
            continue;
        std::wstring State;
        // The in-use mark wins: if the file in use is also the one being edited, EditingFileName
        // stays unset and Confirm asks the in-use question.
        if (FileName == InUseRef) {
            State = strings::InUseMark;
            InUseFileName = FileName;
        } else if (FileName == CurrentFile) {
            State = strings::EditingMark;
            EditingFileName = FileName;
        }
        // Of two marked rows, the later one ends up selected.
        LvFlList.AddItem({FileName, State, ReadUserKey(*Ini, NameKey), ReadUserKey(*Ini, CommentKey)})
            .SetSelected(!State.empty());
    }
}

void TFrmFlDlg::FormShow() {
    // Leaves the name empty if the user cancels.
    ResultFileName.clear();
    LvFlList.SetFocus();
}

void TFrmFlDlg::LvFlListSelectItem(const TListItem& Row, bool Selected) {
    // Losing the selection does not clear the field, so a typed name survives.
    if (Selected)
        EditSelFileName.SetText(Row.GetCaption());
}

void TFrmFlDlg::BbtnOkClick() {
    Accept(EditSelFileName.GetText());
}

void TFrmFlDlg::LvFlListDblClick() {
    const TListItem* Row = LvFlList.FindSelected();
    if (!Row)
        return;
    // The text in the field takes precedence over the row that was clicked.
    if (EditSelFileName.GetText().empty())
        EditSelFileName.SetText(Row->GetCaption());
    Accept(EditSelFileName.GetText());
}

void TFrmFlDlg::Accept(const std::wstring& FileName) {
    if (FileName.empty() || !Confirm(FileName)) {
        // The dialog stays open, so that the user can correct the name.
        EditSelFileName.SetFocus();
        return;
    }
    ResultDir = EditFlDir.GetText();
    ResultFileName = FileName;
    Close(mrOk);
}

bool TFrmFlDlg::Confirm(const std::wstring& FileName) const {
    if (IsMissing(EditFlDir.GetText(), FileName)) {
        ShowMessage(TIcon::Information, Format(strings::FileNotFound, {FileName}));
        return false;
    }
    std::wstring_view Question = strings::DiscardEditsQuestion;
    // Both names may be unset, but Accept has already refused an empty FileName, so an unset one
    // cannot match.
    if (FileName == EditingFileName)
        Question = strings::RereadEditingQuestion;
    else if (FileName == InUseFileName)
        Question = strings::RereadInUseQuestion;
    // Without unsaved changes the choice is accepted without a question.
    return !Modified || AskYesNo(Format(Question, {FileName}));
}

} // namespace quadrell
