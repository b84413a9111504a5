/*
 * Keeps the tree of controls, and keeps focus, painting and windows in step with it. A setter
 * stores a new value through Change, which calls NoteChange only if the value differs; that moves
 * the focus away if need be, then repaints a graphic control's place or tells a window's peer.
 * Parent and Children mirror each other, so joining and leaving must update both. Peers exist only
 * between CreateWindows and DestroyWindows, and the state lives on without them.
 */
#include "ui/Control.h"

#include "ui/Form.h"
#include "ui/Menu.h"

#include <algorithm>

namespace quadrell::ui {

// ---- TControl

TControl::TControl(TControlInit Init)
    : Name(std::move(Init.Name)), Tag(Init.Tag), Parent(Init.Parent), Bounds(Init.Bounds), Text(std::move(Init.Text)),
      Visible(Init.Visible), Enabled(Init.Enabled) {
    if (Parent)
        Parent->Children.push_back(this);
}

TControl::~TControl() {
    LeaveParent();
}

void TControl::LeaveParent() {
    if (!Parent)
        return;
    // Must come while Parent is still set, since FindForm climbs through it.
    if (TForm* Form = FindForm())
        Form->MoveFocusOutOf(*this);
    // Otherwise a later ReleaseMouse would call a control that has left or is gone.
    if (Parent->Pressed == this)
        Parent->Pressed = nullptr;
    std::erase(Parent->Children, this);
    Parent = nullptr;
}

void TControl::SetParent(TWinControl* NewParent) {
    // The old place can be repainted only while the old parent is still known.
    RepaintPlace();
    LeaveParent();
    if (!NewParent)
        return;
    NewParent->Children.push_back(this);
    Parent = NewParent;
    // Depths count per parent, so the one from the old parent means nothing here. BringToFront
    // takes a fresh one and repaints the new place.
    if (auto* Graphic = dynamic_cast<TGraphicControl*>(this))
        Graphic->BringToFront();
}

// Both must have the same parent. The search runs after the erase, so it sees the positions as
// they then are.
void TControl::PlaceBefore(const TControl& Sibling) {
    std::erase(Parent->Children, this);
    Parent->Children.insert(std::ranges::find(Parent->Children, &Sibling), this);
}

bool TControl::Contains(const TControl* Other) const {
    while (Other && Other != this)
        Other = Other->Parent;
    return Other != nullptr;
}

TForm* TControl::FindForm() {
    return Parent ? Parent->FindForm() : dynamic_cast<TForm*>(this);
}

void TControl::SetBounds(const TRect& NewBounds) {
    // Covers the old place. NoteChange sees only the new bounds.
    if (NewBounds != Bounds)
        RepaintPlace();
    Change(Bounds, NewBounds, TAspect::Bounds);
}

const TFont& TControl::GetFont() const {
    static const TFont DialogFont;
    if (Font)
        return *Font;
    return Parent ? Parent->GetFont() : DialogFont;
}

bool TControl::CanFocus() {
    // Climbs to the root, checking both flags at each level. The root must be a form.
    return Visible && Enabled && (Parent ? Parent->CanFocus() : FindForm() != nullptr);
}

void TControl::SetFocus() {
    if (CanFocus())
        FindForm()->SetActiveControl(*this);
}

bool TControl::HandleKey(int, TShiftState) {
    return false;
}

void TControl::NoteChange(TAspect Aspect) {
    const bool OutOfReach = (Aspect == TAspect::Visible && !Visible) || (Aspect == TAspect::Enabled && !Enabled);
    if (TForm* Form = OutOfReach ? FindForm() : nullptr)
        Form->MoveFocusOutOf(*this);
}

// ---- TGraphicControl

TGraphicControl::TGraphicControl(TControlInit Init) : TControl(std::move(Init)) {
    if (GetParent())
        Depth = ++GetParent()->TopDepth;
}

TGraphicControl::~TGraphicControl() {
    // Named with its class because virtual dispatch is of no use in a destructor. It needs the
    // parent, so it precedes LeaveParent, and the base destructor then finds nothing left to
    // leave.
    TGraphicControl::RepaintPlace();
    LeaveParent();
}

void TGraphicControl::BringToFront() {
    if (GetParent())
        Depth = ++GetParent()->TopDepth;
    RepaintPlace();
}

void TGraphicControl::RequestContextMenu(TPoint Point) {
    OnContextPopup(Point);
    if (PopupMenu)
        PopupMenu->Popup(*GetParent(), Point);
}

void TGraphicControl::NoteChange(TAspect Aspect) {
    TControl::NoteChange(Aspect);
    RepaintPlace();
}

void TGraphicControl::RepaintPlace() {
    if (GetParent() && GetParent()->Peer)
        GetParent()->Peer->Repaint(GetBounds());
}

// ---- TWinControl

TWinControl::~TWinControl() {
    LeaveParent();
    DestroyWindows();
    // Children may outlive their parent. Without this, their own destructors would reach into a
    // dead one.
    for (TControl* Child : Children)
        Child->Parent = nullptr;
}

std::vector<TGraphicControl*> TWinControl::GetGraphics() const {
    std::vector<TGraphicControl*> Graphics;
    for (TControl* Child : Children)
        if (auto* Graphic = dynamic_cast<TGraphicControl*>(Child); Graphic && Graphic->IsVisible())
            Graphics.push_back(Graphic);
    std::ranges::sort(Graphics, {}, &TGraphicControl::Depth);
    return Graphics;
}

TGraphicControl* TWinControl::FindGraphicAt(TPoint Point) const {
    TGraphicControl* Topmost = nullptr;
    // The graphics come lowest first, so the last match is the topmost.
    for (TGraphicControl* Graphic : GetGraphics())
        if (Graphic->IsEnabled() && Graphic->GetBounds().Contains(Point))
            Topmost = Graphic;
    return Topmost;
}

void TWinControl::PressMouse(TMouseButton Button, TShiftState Shift, TPoint Point) {
    // While another button is held, a further press stays with the control pressed first, even if
    // the pointer has moved off it. With the left button down on A, a right press over B still
    // goes to A. Pressed outlasts the release, so only the held buttons tell whether it still
    // counts.
    const bool OtherButtonHeld = (Shift & ssButtons & ~ToShiftState(Button)) != 0;
    if (!Pressed || !OtherButtonHeld)
        Pressed = FindGraphicAt(Point);
    if (Pressed)
        Pressed->OnMouseDown(Button, Shift);
}

void TWinControl::ReleaseMouse(TMouseButton Button) {
    if (Pressed)
        Pressed->OnMouseUp(Button);
}

void TWinControl::RequestContextMenu(TPoint Point) const {
    if (TGraphicControl* Graphic = FindGraphicAt(Point))
        Graphic->RequestContextMenu(Point);
}

void TWinControl::CreateWindows() {
    Peer = GetDesktop().CreatePeer(*this);
    if (!Peer)
        return;
    for (const TAspect Aspect :
         {TAspect::Look, TAspect::Bounds, TAspect::Items, TAspect::Value, TAspect::Text, TAspect::Enabled})
        Peer->Mirror(Aspect);
    // Runs once this control has its peer and before it is made visible, so the window appears
    // already filled. Hidden children are passed over and get theirs in NoteChange when they are
    // first shown.
    for (TControl* Child : Children)
        if (auto* Inner = dynamic_cast<TWinControl*>(Child); Inner && Inner->IsVisible() && !Inner->Peer)
            Inner->CreateWindows();
    Peer->Mirror(TAspect::Visible);
}

void TWinControl::DestroyWindows() {
    for (TControl* Child : Children)
        if (auto* Inner = dynamic_cast<TWinControl*>(Child))
            Inner->DestroyWindows();
    Peer.reset();
}

void TWinControl::NoteChange(TAspect Aspect) {
    TControl::NoteChange(Aspect);
    // Without a peer, a visible control whose parent has one gets its windows now. CreateWindows
    // mirrors the whole state, so the aspect needs no separate call.
    if (Peer)
        Peer->Mirror(Aspect);
    else if (IsVisible() && GetParent() && GetParent()->Peer)
        CreateWindows();
}

std::vector<TControl*> ListControls(TControl& Root) {
    std::vector<TControl*> Controls{&Root};
    if (const auto* Container = dynamic_cast<TWinControl*>(&Root))
        for (TControl* Child : Container->GetChildren())
            std::ranges::copy(ListControls(*Child), std::back_inserter(Controls));
    return Controls;
}

} // namespace quadrell::ui
