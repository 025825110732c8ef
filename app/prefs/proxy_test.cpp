#include "proxy_test.h"

#include "config_values.h"
#include "http_client.h"
#include "network_model.h"

namespace prefs {

ProxyTestOutcome run_proxy_test(const ProxyTestRequest &request, const std::atomic<bool> *cancel)
{
    // The client takes the credentials out of the address itself (at the
    // last "@"), so a password holding "@" or ":" still reaches the proxy.
    const QString address
        = network::proxy_url(request.host, request.port, request.username, request.password);
    net::HttpRequest req;
    req.url = request.endpoint.url;
    req.proxies = network::proxy_map(address);
    req.connect_timeout = request.endpoint.timeout_s;
    req.read_timeout = request.endpoint.timeout_s;
    req.ca_file = request.endpoint.ca_file;
    req.max_body = PROXY_TEST_MAX_BYTES;
    req.cancel = cancel;
    const QString userinfo = proxy_userinfo(request.username, request.password);
    try {
        const net::HttpResponse response = net::http_get(req);
        if (response.status != 200)
            return proxy_test_reply(response.status, QString());
        const settings::Json body = net::decode_json(response.body);
        if (!body.is_object())
            throw std::runtime_error(
                "the echo service answered with something other than an object");
        const settings::Json *origin = settings::find_value(body, "origin");
        QString ip = QStringLiteral("OK");
        if (origin && origin->is_string())
            ip = settings::to_qstring(origin->get<std::string>());
        else if (origin)
            ip = settings::to_qstring(origin->dump());
        return proxy_test_reply(200, ip);
    } catch (const net::HttpError &e) {
        if (e.kind == net::HttpErrorKind::Status)
            return proxy_test_reply(e.status, QString());
        // The proxy's own refusal, with its status, says more than a short form.
        if (e.kind == net::HttpErrorKind::ProxyRefused)
            return proxy_test_failure(e.message(), userinfo, false, false);
        // libcurl words a refused connection as "Couldn't connect"; the client
        // reports it as a connection that could not be established.
        const bool refused = e.kind == net::HttpErrorKind::Connection
            && e.message().startsWith(QLatin1String("Failed to establish a new connection"));
        return proxy_test_failure(e.message(), userinfo, refused);
    } catch (const std::exception &e) {
        return proxy_test_failure(QString::fromUtf8(e.what()), userinfo);
    }
}

ProxyTestThread::ProxyTestThread(
    ProxyTestRequest request, std::shared_ptr<std::atomic<bool>> cancel)
    : request_(std::move(request))
    , cancel_(std::move(cancel))
{ }

void ProxyTestThread::run()
{
    emit tested(run_proxy_test(request_, cancel_.get()));
}

} // namespace prefs
