#pragma once

// The libmpv client functions the program calls, resolved by name from the
// library that the binding loaded at run time. The program does not link
// libmpv: the functions of the same names defined in libmpv_api.cpp forward
// every call through the table of the process's binding, so a machine without
// libmpv reaches start-up's own report instead of the dynamic loader's.
//
// To call another libmpv function, add it to TARKEL_LIBMPV_FUNCTIONS and give
// it a forwarder in libmpv_api.cpp.

#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>
#include <QStringList>

#include <functional>

// X(name) for every function the binding resolves.
#define TARKEL_LIBMPV_FUNCTIONS(X)                                                                 \
    X(mpv_client_api_version)                                                                      \
    X(mpv_create)                                                                                  \
    X(mpv_initialize)                                                                              \
    X(mpv_terminate_destroy)                                                                       \
    X(mpv_set_option_string)                                                                       \
    X(mpv_set_property)                                                                            \
    X(mpv_set_property_string)                                                                     \
    X(mpv_get_property)                                                                            \
    X(mpv_get_property_string)                                                                     \
    X(mpv_observe_property)                                                                        \
    X(mpv_command)                                                                                 \
    X(mpv_command_ret)                                                                             \
    X(mpv_request_log_messages)                                                                    \
    X(mpv_set_wakeup_callback)                                                                     \
    X(mpv_wait_event)                                                                              \
    X(mpv_event_name)                                                                              \
    X(mpv_event_to_node)                                                                           \
    X(mpv_error_string)                                                                            \
    X(mpv_free)                                                                                    \
    X(mpv_free_node_contents)                                                                      \
    X(mpv_render_context_create)                                                                   \
    X(mpv_render_context_set_update_callback)                                                      \
    X(mpv_render_context_render)                                                                   \
    X(mpv_render_context_update)                                                                   \
    X(mpv_render_context_report_swap)                                                              \
    X(mpv_render_context_free)

namespace platform::libmpv {

// One pointer per function, typed by the header's own declaration.
struct Api
{
#define TARKEL_LIBMPV_MEMBER(name) decltype(&::name) name = nullptr;
    TARKEL_LIBMPV_FUNCTIONS(TARKEL_LIBMPV_MEMBER)
#undef TARKEL_LIBMPV_MEMBER
};

// Fills `api` by asking `resolve` for each name; returns the names it could
// not find (empty when the table is complete).
using SymbolResolver = std::function<QFunctionPointer(const char *name)>;
QStringList resolve_api(Api &api, const SymbolResolver &resolve);

} // namespace platform::libmpv
