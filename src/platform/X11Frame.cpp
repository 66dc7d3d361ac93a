/*
 * Talks to the X server through Qt's own XCB connection. It asks the window manager for a window's
 * frame extents, reads the answer back later from the window's _NET_FRAME_EXTENTS property, and
 * sets the pixel the server paints as the window's background. Every call returns false or nullopt
 * when the application is not on the xcb platform or the window has no native handle. Builds
 * without XCB compile stubs that behave the same way.
 */
#include "X11Frame.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QWindow>

// QUILLMERE_X11 comes from the build where the XCB library was found.
#ifdef QUILLMERE_X11
#include <QtGui/qguiapplication_platform.h>
#endif
#if defined(QUILLMERE_X11) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#define QUILLMERE_HAS_XCB 1
#endif

namespace X11Frame {

#ifdef QUILLMERE_HAS_XCB
namespace {
xcb_connection_t *x11Connection()
{
    // Other platforms have no XCB connection, so every call below stops here.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t *c, const char *name)
{
    // Waits for the server's reply; the name is created if it does not exist yet (only_if_exists
    // 0). A null reply gives XCB_ATOM_NONE, and free on null does nothing.
    xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

xcb_window_t x11RootOf(xcb_connection_t *c, xcb_window_t window)
{
    // The root comes from the window's own tree, so the message reaches the screen the window is
    // on.
    xcb_query_tree_reply_t *reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}
} // namespace

bool available()
{
    return x11Connection() != nullptr;
}

bool requestExtents(QWindow *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window || !window->handle())
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t request = x11Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = x11RootOf(c, id);
    if (request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE)
        return false;
    // Sent to the root window, as a window manager expects its client messages.
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    // The request carries no data; the zeroed body from memset is sent as it is.
    event.format = 32;
    event.window = id;
    event.type = request;
    // The substructure masks route the event to the window manager that watches the root window,
    // not to ordinary clients; propagate is 0.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    return true;
}

std::optional<QMargins> extents(QWindow *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const xcb_atom_t name = x11Atom(c, "_NET_FRAME_EXTENTS");
    if (name == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, xcb_window_t(window->winId()), name, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    // Only exactly four 32-bit values (16 bytes) count as an answer. QMargins takes left, top,
    // right, bottom, so the values are reordered; for example, 2, 2, 30, 2 gives QMargins(2, 30,
    // 2, 2). Any margin of 200 or more leaves nullopt.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_CARDINAL
        && xcb_get_property_value_length(reply) == 4 * 4) {
        // left, right, top, bottom
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // A window manager's answer is trusted only as far as a decoration can be.
        if (v[0] < 200 && v[1] < 200 && v[2] < 200 && v[3] < 200)
            margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    // Freed on every path, including a null or rejected reply.
    std::free(reply);
    return margins;
}

bool setBackground(QWindow *window, const QColor &colour)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window || !window->handle() || !colour.isValid())
        return false;
    const auto id = xcb_window_t(window->winId());
    xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributes)
        return false;
    const xcb_visualid_t visual = attributes->visual;
    // Only the visual id is needed, so the attributes reply is freed before the search.
    std::free(attributes);
    // The pixel value of the colour in the window's visual (a true-colour one: its
    // channels are bit fields of the pixel).
    const xcb_visualtype_t *type = nullptr;
    uint8_t depth = 0;
    // Walks every screen, depth and visual of the connection setup until the window's visual is
    // found; the depth is that of the list holding it, and the !type conditions stop the outer
    // loops after the inner break.
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem && !type; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem && !type;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == visual) {
                    type = visuals.data;
                    depth = depths.data->depth;
                    break;
                }
            }
        }
    }
    // Only true-colour and direct-colour visuals keep their channels as bit fields of the pixel;
    // any other class leaves the background unchanged.
    if (!type || (type->_class != XCB_VISUAL_CLASS_TRUE_COLOR && type->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return false;
    // Scales an 8-bit channel to the width of its mask, rounding, then shifts it into place.
    // Example, mask 0xF800 (shift 11, most 31): 255 gives (255*31+127)/255 = 31 and 128 gives
    // (3968+127)/255 = 16.
    const auto channel = [](uint32_t mask, int value) -> uint32_t {
        if (!mask)
            return 0;
        // Reached only with a nonzero mask, the only case where __builtin_ctz is defined.
        const int shift = __builtin_ctz(mask);
        const uint32_t most = mask >> shift;
        return ((uint32_t(value) * most + 127) / 255 << shift) & mask;
    };
    // At depth 32, the bits outside the three masks are then set to ones, which fills the alpha
    // byte of an ARGB pixel as fully opaque.
    const uint32_t colours = type->red_mask | type->green_mask | type->blue_mask;
    uint32_t pixel = channel(type->red_mask, colour.red()) | channel(type->green_mask, colour.green())
                     | channel(type->blue_mask, colour.blue());
    // A visual with an alpha channel takes the colour opaque.
    if (depth == 32)
        pixel |= ~colours;
    // The flush sends the request at once; the call does not wait for a reply, so true means sent,
    // not applied.
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(c);
    return true;
}

#else

// Without XCB nothing is known and nothing is set.
bool available() { return false; }
bool requestExtents(QWindow *) { return false; }
std::optional<QMargins> extents(QWindow *) { return std::nullopt; }
bool setBackground(QWindow *, const QColor &) { return false; }

#endif

} // namespace X11Frame
