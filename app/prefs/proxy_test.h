#pragma once

// The proxy connection test of the Network page, run off the interface
// thread: one GET of the echo service through the proxy typed on the page.

#include "prefs_model.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace prefs {

// What one test asks; copied from the page before the worker starts.
struct ProxyTestRequest
{
    QString host;
    int port = 0;
    QString username;
    QString password;
    ProxyTestEndpoint endpoint;
};

// The echo service answers with a line of JSON; an endless answer through a
// misbehaving proxy stops here.
inline constexpr qint64 PROXY_TEST_MAX_BYTES = 1024 * 1024;

// Runs the request and turns its answer or failure into the label's outcome.
// Blocks; called on the worker. `cancel` ends the transfer.
ProxyTestOutcome run_proxy_test(
    const ProxyTestRequest &request, const std::atomic<bool> *cancel = nullptr);

class ProxyTestThread : public QThread
{
    Q_OBJECT
public:
    ProxyTestThread(ProxyTestRequest request, std::shared_ptr<std::atomic<bool>> cancel);

signals:
    void tested(const prefs::ProxyTestOutcome &outcome);

protected:
    void run() override;

private:
    const ProxyTestRequest request_;
    const std::shared_ptr<std::atomic<bool>> cancel_;
};

} // namespace prefs
