// What the controls need from a window system. ui/win32 implements it with real windows; the native tests
// implement it without any.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Font.h"

#include <memory>
#include <optional>

namespace quadrell::ui {

class TForm;
class TWinControl;
struct TMenuItem;
class TPopupMenu;

enum TAlignment { taLeft, taCenter, taRight };
enum class TIcon { Information, Question, Warning, Error };

struct TTextStyle {
    TAlignment Alignment = taLeft;
    bool ShowsAccelerator = false; ///< "&" underlines the next character instead of being shown
};

class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void PaintRect(const TRect& Rect, TColor Color) = 0;
    /// One line, centred vertically and clipped to Rect.
    virtual void PaintText(const TRect& Rect, std::wstring_view Text, const TFont& Font, TTextStyle Style) = 0;
    /// At its own size, clipped to Rect.
    virtual void PaintBitmap(const TRect& Rect, const TBitmap& Bitmap) = 0;
    virtual void PaintIcon(const TRect& Rect, TIcon Icon) = 0;
};

/// The parts of a control's state that its window mirrors.
enum class TAspect { Look, Bounds, Items, Value, Text, Enabled, Visible };

/// The window of a control. It mirrors the control's state and feeds the user's input back into it.
class TPeer {
public:
    virtual ~TPeer() = default;
    virtual void Mirror(TAspect Aspect) = 0;
    /// The selection and the check mark of one row of a list view.
    virtual void MirrorRow(int Index) = 0;
    virtual void Repaint(const TRect& Area) = 0;
    virtual void TakeFocus() = 0;
};

/// The most recently made desktop is the one that the controls use, until it ends.
class TDesktop {
public:
    TDesktop();
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;
    virtual ~TDesktop();

    virtual int GetPixelsPerInch() = 0;
    virtual TSize MeasureText(std::wstring_view Text, const TFont& Font) = 0;

    /// None where there are no windows.
    virtual std::unique_ptr<TPeer> CreatePeer(TWinControl& Control) = 0;

    /// Shows the form and lets the user work with it alone until it has a modal result.
    virtual void RunModal(TForm& Form) = 0;

    /// Point is in Origin's coordinates. Returns the command chosen, if any.
    virtual const TMenuItem* TrackMenu(const TPopupMenu& Menu, TWinControl& Origin, TPoint Point) = 0;

    virtual std::optional<TFont> AskForFont(const TFont& Initial) = 0;
    virtual std::optional<TColor> AskForColor(TColor Initial) = 0;
    virtual void ShowHourglass(bool Shown) = 0;

private:
    TDesktop* Previous;
};

TDesktop& GetDesktop();

/// Shows the hourglass while it lives.
class TWaitCursor {
public:
    TWaitCursor() { GetDesktop().ShowHourglass(true); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
    ~TWaitCursor() { GetDesktop().ShowHourglass(false); }
};

} // namespace quadrell::ui
