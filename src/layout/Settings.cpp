#include "layout/Settings.h"

#include "layout/FmSetLayout.h"
#include "layout/LayoutFile.h"
#include "platform/ScopeExit.h"

namespace quadrell {
namespace {

void Prepare(TFormSetLayout& Form, TLayoutRecord& Rec) {
    const ui::TWaitCursor Hourglass;
    const bool Normal = !IsLayoutOnly(Rec);
    Form.FrmFrIdCfg1.SetEnabled(Normal && Form.FrmFrIdCfg1.InitIdConfigFrame(Rec.AttChangeOption));
    if (Normal) {
        // The host reads the simple-ID file even where it hides the editor.
        Form.FrmSimpleId1.InitSimpleIdFrame();
        Form.TabSheetHide.SetTabVisible(Form.FrmSimpleId1.GetDispSimpleId().EnsureFile() && Rec.HideSimpleIdTab == 0);
    }

    Form.LoadFromRecord(Rec);
    Form.GrpBxScrlBar.SetVisible(Normal);
    Form.GrpBxScrlBar.SetEnabled(Normal);
    if (IsNarrow(Rec))
        Form.ApplyNarrowLayout();
    Form.LocalizePenColors(static_cast<ui::TColor>(Rec.PenColor));
}

} // namespace

bool SetFrameLayout(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight, std::int32_t CharWidth) {
    const auto Form = std::make_unique<TFormSetLayout>(); // too large for a stack that is the host's
    const TScopeExit Teardown([&] {
        Form->FrmFrIdCfg1.FinalIdConfigFrame();
        Form->FrmSimpleId1.FinalSimpleIdFrame();
    });

    Prepare(*Form, Rec);
    if (Form->ShowModal() != ui::mrOk)
        return false;

    if (Form->FrmFrIdCfg1.IsEnabled())
        Form->FrmFrIdCfg1.BbtnOKClick();
    Form->StoreToRecord(Rec, Matrix, LineHeight, CharWidth);
    if (!IsLayoutOnly(Rec))
        WriteLayoutFile(Rec);
    return true;
}

} // namespace quadrell
