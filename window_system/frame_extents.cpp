#include "frame_extents.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace kadris {
namespace {

// Long enough for a window manager that is busy starting other windows; a running one
// answers within milliseconds.
constexpr auto AnswerWait = std::chrono::milliseconds(500);
constexpr auto PollStep = std::chrono::milliseconds(2);
// No real frame is wider; a larger answer is not believed.
constexpr std::uint32_t WidestFrameEdge = 512;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, or nothing when the window does not have it.
std::optional<std::vector<std::uint32_t>> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                                    xcb_atom_t property, xcb_atom_t type) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return std::nullopt;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// A window manager that follows the desktop conventions names a window of its own on the
// root window, and that window names itself.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check) {
  const auto named = Cardinals(connection, root, check, XCB_ATOM_WINDOW);
  if (!named || named->empty()) return false;
  const auto self = Cardinals(connection, named->front(), check, XCB_ATOM_WINDOW);
  return self && !self->empty() && self->front() == named->front();
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  const auto supported = Cardinals(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  if (!supported) return false;
  for (const std::uint32_t atom : *supported)
    if (atom == feature) return true;
  return false;
}

}  // namespace

ExpectedFrame AskFrameExtents(QWidget& window) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return {QMargins(), true};
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return {};
  const xcb_window_t root = screen->root;

  if (!WindowManagerRuns(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK")))
    return {QMargins(), true};
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Supports(connection, root, request)) return {};

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // Qt's own thread reads the events; the property itself is asked for until it is there.
  const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
  do {
    const auto values = Cardinals(connection, id, extents, XCB_ATOM_CARDINAL);
    if (values && values->size() == 4) {
      // The window manager counts device pixels; the widgets, pixels of the scaled desktop.
      const qreal scale = window.devicePixelRatioF();
      const auto edge = [&](std::size_t i) {
        return qRound(std::min((*values)[i], WidestFrameEdge) / scale);
      };
      // Left, right, top, bottom.
      return {QMargins(edge(0), edge(2), edge(1), edge(3)), true};
    }
    std::this_thread::sleep_for(PollStep);
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

}  // namespace kadris
