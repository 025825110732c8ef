/*
 * Fills the table of libmpv functions from a loaded library and defines the libmpv C functions
 * themselves as thin forwarders into that table. The program can thus call `mpv_*` as usual while
 * the library is found at run time. A forwarder asks `bound_api` for the process's table, which
 * triggers the one process-wide load if it has not happened yet, and passes its arguments on
 * unchanged.
 */
#include "libmpv_api.h"

#include "libmpv.h"

#include <cstdio>
#include <cstdlib>

namespace platform::libmpv {

// Tries every function even after one is absent, so the caller can name all the missing ones in
// one message. An absent function leaves a null pointer in `api`, so the table may only be used
// when the returned list is empty.
QStringList resolve_api(Api &api, const SymbolResolver &resolve)
{
    QStringList missing;
// One name serves three ways: as the member of Api, through decltype as the type to cast to, and
// as text for the symbol lookup.
#define TARKEL_LIBMPV_RESOLVE(name)                                                                \
    api.name = reinterpret_cast<decltype(api.name)>(resolve(#name));                               \
    if (!api.name)                                                                                 \
        missing << QStringLiteral(#name);
    TARKEL_LIBMPV_FUNCTIONS(TARKEL_LIBMPV_RESOLVE)
#undef TARKEL_LIBMPV_RESOLVE
    return missing;
}

namespace {

// The process's table. Players are only created once start-up has seen the
// load succeed, so reaching the abort means a caller skipped that check.
const Api &bound_api(const char *caller)
{
    // The load is consulted on the first call only; after that a forwarder costs a check and an
    // indirect call. The raw pointer stays valid because the kept load result shares ownership of
    // the table.
    static const Api *const table = [] () -> const Api * {
        const LoadResult &result = process_load_result();
        return result.binding ? result.binding->api.get() : nullptr;
    }();
    // Fetches the result again for its error text, names the function that was called and ends the
    // process, so no forwarder goes through a null table.
    if (!table) {
        const LoadResult &result = process_load_result();
        const QByteArray reason = result.error ? result.error->toLocal8Bit()
                                               : QByteArrayLiteral("no binding");
        std::fprintf(stderr, "%s called, but libmpv is not bound: %s\n", caller,
            reason.constData());
        std::fflush(stderr);
        std::abort();
    }
    return *table;
}

} // namespace

} // namespace platform::libmpv

// Yields the function pointer held in the table, not the forwarder of the same name, so a
// forwarder does not call itself. The name also goes to bound_api as text for the abort message.
#define TARKEL_MPV(name) platform::libmpv::bound_api(#name).name

// The forwarders. Each carries the header's exact signature, which the
// compiler checks against the declaration included above.
extern "C" {

// Not for use while the library is being bound: it would re-enter the unfinished process-wide
// load. bind_file therefore calls the pointer in its own table.
unsigned long mpv_client_api_version(void)
{
    return TARKEL_MPV(mpv_client_api_version)();
}

mpv_handle *mpv_create(void)
{
    return TARKEL_MPV(mpv_create)();
}

int mpv_initialize(mpv_handle *ctx)
{
    return TARKEL_MPV(mpv_initialize)(ctx);
}

void mpv_terminate_destroy(mpv_handle *ctx)
{
    TARKEL_MPV(mpv_terminate_destroy)(ctx);
}

int mpv_set_option_string(mpv_handle *ctx, const char *name, const char *data)
{
    return TARKEL_MPV(mpv_set_option_string)(ctx, name, data);
}

int mpv_set_property(mpv_handle *ctx, const char *name, mpv_format format, void *data)
{
    return TARKEL_MPV(mpv_set_property)(ctx, name, format, data);
}

int mpv_set_property_string(mpv_handle *ctx, const char *name, const char *data)
{
    return TARKEL_MPV(mpv_set_property_string)(ctx, name, data);
}

// `data` must point to storage of the type that `format` names; behind the void pointer neither
// the compiler nor this layer can check it.
int mpv_get_property(mpv_handle *ctx, const char *name, mpv_format format, void *data)
{
    return TARKEL_MPV(mpv_get_property)(ctx, name, format, data);
}

char *mpv_get_property_string(mpv_handle *ctx, const char *name)
{
    return TARKEL_MPV(mpv_get_property_string)(ctx, name);
}

int mpv_observe_property(mpv_handle *mpv, uint64_t reply_userdata, const char *name,
    mpv_format format)
{
    return TARKEL_MPV(mpv_observe_property)(mpv, reply_userdata, name, format);
}

int mpv_command(mpv_handle *ctx, const char **args)
{
    return TARKEL_MPV(mpv_command)(ctx, args);
}

int mpv_command_ret(mpv_handle *ctx, const char **args, mpv_node *result)
{
    return TARKEL_MPV(mpv_command_ret)(ctx, args, result);
}

int mpv_request_log_messages(mpv_handle *ctx, const char *min_level)
{
    return TARKEL_MPV(mpv_request_log_messages)(ctx, min_level);
}

// `cb` and `d` reach libmpv as they are, so the library calls back directly and `d` must stay
// valid for as long as the callback is set.
void mpv_set_wakeup_callback(mpv_handle *ctx, void (*cb)(void *d), void *d)
{
    TARKEL_MPV(mpv_set_wakeup_callback)(ctx, cb, d);
}

mpv_event *mpv_wait_event(mpv_handle *ctx, double timeout)
{
    return TARKEL_MPV(mpv_wait_event)(ctx, timeout);
}

const char *mpv_event_name(mpv_event_id event)
{
    return TARKEL_MPV(mpv_event_name)(event);
}

int mpv_event_to_node(mpv_node *dst, mpv_event *src)
{
    return TARKEL_MPV(mpv_event_to_node)(dst, src);
}

const char *mpv_error_string(int error)
{
    return TARKEL_MPV(mpv_error_string)(error);
}

// Memory handed out by libmpv has to return to the library that allocated it; both calls go
// through the same table, which ensures that.
void mpv_free(void *data)
{
    TARKEL_MPV(mpv_free)(data);
}

void mpv_free_node_contents(mpv_node *node)
{
    TARKEL_MPV(mpv_free_node_contents)(node);
}

int mpv_render_context_create(mpv_render_context **res, mpv_handle *mpv,
    mpv_render_param *params)
{
    return TARKEL_MPV(mpv_render_context_create)(res, mpv, params);
}

void mpv_render_context_set_update_callback(mpv_render_context *ctx,
    mpv_render_update_fn callback, void *callback_ctx)
{
    TARKEL_MPV(mpv_render_context_set_update_callback)(ctx, callback, callback_ctx);
}

int mpv_render_context_render(mpv_render_context *ctx, mpv_render_param *params)
{
    return TARKEL_MPV(mpv_render_context_render)(ctx, params);
}

uint64_t mpv_render_context_update(mpv_render_context *ctx)
{
    return TARKEL_MPV(mpv_render_context_update)(ctx);
}

void mpv_render_context_report_swap(mpv_render_context *ctx)
{
    TARKEL_MPV(mpv_render_context_report_swap)(ctx);
}

// Must come before mpv_terminate_destroy on the handle the context was created with.
void mpv_render_context_free(mpv_render_context *ctx)
{
    TARKEL_MPV(mpv_render_context_free)(ctx);
}

} // extern "C"
