#pragma once

#include "platform/Path.h"
#include "ui/Buttons.h"
#include "ui/Edits.h"
#include "ui/Graphics.h"
#include "ui/ListView.h"

namespace quadrell {

/// Lets the user pick one of the definition files of a directory. It writes nothing.
class TFrmFlDlg : public ui::TForm {
public:
    TFrmFlDlg();

    ui::TPanel PnlDir{{this, {0, 0, 552, 33}}};
    ui::TLabel LblFlDir{{&PnlDir, {8, 8, 105, 17}, L"File Directory"}};
    ui::TEdit EditFlDir{{.Parent = &PnlDir, .Bounds = {112, 8, 300, 20}, .Enabled = false}, {.ReadOnly = true}};
    ui::TPanel PnlList{{this, {0, 33, 552, 223}}};
    ui::TLabel LblFlList{{&PnlList, {8, 8, 104, 17}}};
    ui::TListView LvFlList{{&PnlList, {112, 8, 425, 203}},
                           {{{L"ファイル名", 100}, {L"状態", 50, ui::taCenter}, {L"名称", 140}, {L"コメント", 140}}}};
    ui::TPanel PnlFile{{this, {0, 256, 552, 70}}};
    ui::TLabel LblSelFileName{{&PnlFile, {8, 28, 97, 17}, L"ファイル名"}, ui::taRight};
    ui::TEdit EditSelFileName{{&PnlFile, {112, 24, 300, 23}}};
    ui::TButton BbtnOk{{&PnlFile, {448, 14, 89, 21}, L"Open/Save"}};
    ui::TButton BbtnCancel{{&PnlFile, {447, 38, 89, 21}}, ui::mrCancel};

    /// Set by the caller: there are unsaved changes, so the user is asked before a choice is accepted.
    bool Modified = false;

    /// After mrOk: a file that exists inside the directory, though not necessarily a listed one.
    TPath ResultDir;
    std::wstring ResultFileName;

    /// Marks the definition in use and CurrentFile, the one being edited. Throws for a file that cannot be read.
    void ListConfigFiles(const TPath& Dir, std::wstring_view CurrentFile);

private:
    void FormShow();
    void BbtnOkClick();
    void LvFlListDblClick();
    void LvFlListSelectItem(const ui::TListItem& Row, bool Selected);

    void Accept(const std::wstring& FileName);
    bool Confirm(const std::wstring& FileName) const;

    std::wstring InUseFileName;
    std::wstring EditingFileName;
};

} // namespace quadrell
