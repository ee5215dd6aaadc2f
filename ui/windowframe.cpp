// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowframe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#ifdef QUORVEL_WITH_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace quorvel {

#ifdef QUORVEL_WITH_XCB
namespace {

// How long a window manager may take to say what frame it will draw; one that
// supports the request answers within a round trip or two.
constexpr int kFrameAnswerMs = 250;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The 32-bit values of a property; empty when it is not there.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get()) / 4;
    return {values, values + length};
}

// Whether the window manager says it answers a request for the frame it will draw.
bool answersFrameRequests(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const std::vector<std::uint32_t> supported =
        cardinals(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

QMargins askedFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    // A window without its native window yet has no frame to ask about.
    if (connection == nullptr || window.windowHandle() == nullptr ||
        window.windowHandle()->handle() == nullptr) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || extents == XCB_ATOM_NONE ||
        !answersFrameRequests(connection, root, request)) {
        return {};
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    QElapsedTimer clock;
    clock.start();
    do {
        const std::vector<std::uint32_t> sides =
            cardinals(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (sides.size() == 4) {
            // Left, right, top, bottom.
            return {static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                    static_cast<int>(sides[1]), static_cast<int>(sides[3])};
        }
        QThread::msleep(2);
    } while (clock.elapsed() < kFrameAnswerMs);
    return {};
}

}  // namespace
#endif

QMargins expectedFrame(QWidget& window) {
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        if (outer != inner) {
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
        }
    }
#ifdef QUORVEL_WITH_XCB
    return askedFrame(window);
#else
    return {};
#endif
}

void centreFrameOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = expectedFrame(window);
    const QSize outer = window.size().grownBy(frame);
    const QRect area = screen->geometry();
    const QPoint corner(area.left() + (area.width() - outer.width()) / 2,
                        area.top() + (area.height() - outer.height()) / 2);
    // The inside's place, which means the same to Qt before and after the window is
    // made; a frame position would be read as the inside's once Qt knows the frame.
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

void requestBorderOnly(QWidget& window) {
#ifdef QUORVEL_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    // Flags (functions and decorations given), functions (moving only), decorations
    // (the border alone), input mode, status.
    constexpr std::uint32_t kFunctionsAndDecorations = 1U | 2U;
    constexpr std::uint32_t kMove = 4U;
    constexpr std::uint32_t kBorder = 2U;
    const std::array<std::uint32_t, 5> values{kFunctionsAndDecorations, kMove, kBorder, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace quorvel
