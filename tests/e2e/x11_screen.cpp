#include "x11_screen.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
} // namespace

X11Screen::X11Screen()
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = it.data->root;
}

X11Screen::~X11Screen()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QString X11Screen::title(quint32 window) const
{
    const auto read = [&](xcb_atom_t property, xcb_atom_t type) -> std::optional<QString> {
        if (property == XCB_ATOM_NONE)
            return std::nullopt;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, property, type, 0, 1024),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return std::nullopt;
        const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
        return QString::fromUtf8(bytes, xcb_get_property_value_length(reply.get()));
    };
    if (auto name = read(atom(m_connection, "_NET_WM_NAME"), atom(m_connection, "UTF8_STRING")))
        return *name;
    return read(XCB_ATOM_WM_NAME, XCB_ATOM_STRING).value_or(QString());
}

QList<X11Screen::Window> X11Screen::topLevelWindows() const
{
    QList<Window> out;
    if (!m_connection)
        return out;
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return out;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        Window w;
        w.id = children[i];
        Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, w.id), nullptr));
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, w.id), nullptr));
        if (!attributes || !geometry)
            continue;
        w.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        w.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
        w.title = title(w.id);
        out.append(w);
    }
    return out;
}

std::optional<X11Screen::Window> X11Screen::find(const QString &wanted) const
{
    for (const Window &w : topLevelWindows()) {
        if (w.viewable && w.title == wanted)
            return w;
    }
    return std::nullopt;
}

QImage X11Screen::grab(const QRect &area) const
{
    if (!m_connection || area.isEmpty())
        return {};
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(m_connection,
                                                           xcb_get_image(m_connection,
                                                                         XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                         m_root,
                                                                         int16_t(area.x()),
                                                                         int16_t(area.y()),
                                                                         uint16_t(area.width()),
                                                                         uint16_t(area.height()),
                                                                         ~0u),
                                                           nullptr));
    // 24-bit colour in 32-bit pixels, as Xvfb's default screen keeps it.
    if (!image || image->depth < 24
        || xcb_get_image_data_length(image.get()) < area.width() * area.height() * 4)
        return {};
    return QImage(xcb_get_image_data(image.get()),
                  area.width(),
                  area.height(),
                  area.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

void X11Screen::close(const Window &window) const
{
    if (!m_connection)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.id;
    event.type = atom(m_connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(m_connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection,
                   0,
                   window.id,
                   XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}
