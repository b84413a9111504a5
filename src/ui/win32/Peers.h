// The window for each kind of control. Each is defined in the file named for the control.
#pragma once

#include "ui/Buttons.h"
#include "ui/Edits.h"
#include "ui/ItemLists.h"
#include "ui/ListView.h"
#include "ui/PageControl.h"

namespace quadrell::ui::win32 {

// The overload is chosen by the static type of the argument, not by what the object is at run
// time. A control held as TWinControl has to be cast to its kind first, as CreatePeer does.
std::unique_ptr<TPeer> MakePeer(TButton& Button);
std::unique_ptr<TPeer> MakePeer(TCheckBox& CheckBox);
std::unique_ptr<TPeer> MakePeer(TRadioButton& RadioButton);
std::unique_ptr<TPeer> MakePeer(TEdit& Edit);
std::unique_ptr<TPeer> MakePeer(TSpinEdit& SpinEdit);
std::unique_ptr<TPeer> MakePeer(TMemo& Memo);
std::unique_ptr<TPeer> MakePeer(TComboBox& ComboBox);
std::unique_ptr<TPeer> MakePeer(TColorBox& ColorBox);
std::unique_ptr<TPeer> MakePeer(TListBox& ListBox);
std::unique_ptr<TPeer> MakePeer(TListView& ListView);
std::unique_ptr<TPeer> MakePeer(TPageControl& PageControl);
std::unique_ptr<TPeer> MakePeer(TTabSheet& TabSheet);
// A plain TPanelPeer, with no styles added and no frame.
std::unique_ptr<TPeer> MakePeer(TPanel& Panel);
std::unique_ptr<TPeer> MakePeer(TGroupBox& GroupBox);
// Extends TPanelPeer with a border and two scroll bars.
std::unique_ptr<TPeer> MakePeer(TScrollBox& ScrollBox);
std::unique_ptr<TPeer> MakePeer(TForm& Form);

} // namespace quadrell::ui::win32
