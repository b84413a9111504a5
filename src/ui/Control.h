// A control owns its state and raises its events itself, with or without a window.
// Parents do not own their children: a control is a member of its form, or is held by a std::unique_ptr.
#pragma once

#include "ui/Desktop.h"
#include "ui/Event.h"
#include "ui/Input.h"

#include <string>
#include <vector>

namespace quadrell::ui {

struct TControlInit {
    TWinControl* Parent = nullptr;
    TRect Bounds{};
    std::wstring Text{};
    std::wstring Name{};
    int Tag = 0;
    bool Visible = true;
    bool Enabled = true;
};

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    std::wstring Name;
    int Tag;
    std::wstring Hint;
    bool TabStop = false;
    TEvent<> OnEnter;

    TWinControl* GetParent() const { return Parent; }
    /// The control comes last in its new parent's tab order, and lies on top.
    void SetParent(TWinControl* NewParent);
    /// Moves it in the tab order, to just before a sibling.
    void PlaceBefore(const TControl& Sibling);
    /// Whether Other is this control or lies somewhere inside it.
    bool Contains(const TControl* Other) const;
    TForm* FindForm();

    const TRect& GetBounds() const { return Bounds; }
    void SetBounds(const TRect& NewBounds);
    void SetLeft(std::int32_t Left) { SetBounds({Left, Bounds.Top, Bounds.Width, Bounds.Height}); }
    void SetTop(std::int32_t Top) { SetBounds({Bounds.Left, Top, Bounds.Width, Bounds.Height}); }
    void SetWidth(std::int32_t Width) { SetBounds({Bounds.Left, Bounds.Top, Width, Bounds.Height}); }
    void SetHeight(std::int32_t Height) { SetBounds({Bounds.Left, Bounds.Top, Bounds.Width, Height}); }

    /// The control's own flags, whatever those of its parents are.
    bool IsVisible() const { return Visible; }
    bool IsEnabled() const { return Enabled; }
    void SetVisible(bool Value) { Change(Visible, Value, TAspect::Visible); }
    void SetEnabled(bool Value) { Change(Enabled, Value, TAspect::Enabled); }

    const std::wstring& GetText() const { return Text; }
    void SetText(std::wstring_view Value) { Change(Text, std::wstring(Value), TAspect::Text); }

    /// The parent's, until the control is given one.
    const TFont& GetFont() const;
    void SetFont(const TFont& Value) { Change(Font, std::optional(Value), TAspect::Look); }

    /// Without a colour of its own, the control shows its parent's background.
    std::optional<TColor> GetColor() const { return Color; }
    void SetColor(TColor Value) { Change(Color, std::optional(Value), TAspect::Look); }

    /// Whether it is on a form, and it and all its parents are visible and enabled.
    bool CanFocus();
    /// Does nothing unless it can take the focus.
    void SetFocus();

    /// Offered a key while the focus is on it or inside it. True when it used the key.
    virtual bool HandleKey(int Key, TShiftState Shift);
    /// Its accelerator key was pressed. True when that did something.
    virtual bool HandleAccelerator() { return false; }
    virtual bool IsTabStop() const { return TabStop; }

protected:
    explicit TControl(TControlInit Init);

    template <class TValue>
    void Change(TValue& Field, TValue Value, TAspect Aspect) {
        if (Field == Value)
            return;
        Field = std::move(Value);
        NoteChange(Aspect);
    }

    /// Brings the screen, and whatever else depends on the aspect, in step with it.
    virtual void NoteChange(TAspect Aspect);

    /// Called before the control moves or leaves, and after it has arrived.
    virtual void RepaintPlace() {}
    void LeaveParent();

private:
    friend class TWinControl;

    TWinControl* Parent = nullptr;
    TRect Bounds;
    std::wstring Text;
    bool Visible;
    bool Enabled;
    std::optional<TFont> Font;
    std::optional<TColor> Color;
};

/// A control without a window: its parent paints it and hands it the mouse.
class TGraphicControl : public TControl {
public:
    ~TGraphicControl() override;

    bool HandCursor = false;
    TPopupMenu* PopupMenu = nullptr;
    TEvent<TMouseButton, TShiftState> OnMouseDown;
    TEvent<TMouseButton> OnMouseUp;
    /// Comes before PopupMenu opens. The point is in the parent's coordinates.
    TEvent<TPoint> OnContextPopup;

    virtual void Paint(TCanvas& Canvas) const = 0;

    void BringToFront();
    bool IsAbove(const TGraphicControl& Other) const { return Depth > Other.Depth; }

    void RequestContextMenu(TPoint Point);

protected:
    explicit TGraphicControl(TControlInit Init);
    void NoteChange(TAspect Aspect) override;
    void RepaintPlace() override;

private:
    friend class TWinControl;

    std::uint64_t Depth = 0;
};

/// A control that has a window while its form is shown, from the first time that it is visible.
/// To add one to a form that is already up, make it hidden and then show it.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    /// In tab order.
    const std::vector<TControl*>& GetChildren() const { return Children; }
    /// The visible ones, lowest first.
    std::vector<TGraphicControl*> GetGraphics() const;
    /// The topmost that is visible and enabled.
    TGraphicControl* FindGraphicAt(TPoint Point) const;

    /// The user's mouse, for the controls without a window. A release goes to the control that was pressed.
    void PressMouse(TMouseButton Button, TShiftState Shift, TPoint Point);
    void ReleaseMouse(TMouseButton Button);
    void RequestContextMenu(TPoint Point) const;

    TPeer* GetPeer() const { return Peer.get(); }
    /// Gives windows to the control and to all that is visible inside it, and shows them.
    void CreateWindows();
    void DestroyWindows();

protected:
    explicit TWinControl(TControlInit Init) : TControl(std::move(Init)) {}
    void NoteChange(TAspect Aspect) override;

private:
    friend class TControl;
    friend class TGraphicControl;

    std::vector<TControl*> Children;
    std::unique_ptr<TPeer> Peer;
    TGraphicControl* Pressed = nullptr;
    std::uint64_t TopDepth = 0;
};

/// Root and all that lies inside it, in tab order.
std::vector<TControl*> ListControls(TControl& Root);

} // namespace quadrell::ui
