#pragma once

// Esc on an open popup (a combo box's list, a menu) closes the popup only, on every window system.
//
// A native Wayland session addresses the key to the window under the popup rather than to the popup. Qt's combo box
// closes its list during the shortcut check that comes before the key press, so the press itself then reached the
// window under it, and a sheet closed together with the list. Claimed in that check, the press is sent on to the
// popup, which closes on it, as it does under X.
namespace PopupEscape {

// Once for the application; again changes nothing.
void install();

} // namespace PopupEscape
