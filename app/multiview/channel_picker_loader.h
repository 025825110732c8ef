#pragma once

// The channel picker's worker: the channels of a playlist file or address,
// or the live categories or one category's live channels of an Xtream
// account, fetched on a thread of its own. One signal per run at most,
// nothing once cancelled; a cancel also aborts a transfer under way.

#include "background_worker.h"
#include "config_json.h"
#include "m3u_parser.h"

#include <QString>
#include <QVariant>

class ChannelPickerLoadThread : public BackgroundWorker
{
    Q_OBJECT

public:
    // Bodies above this are refused rather than held in memory.
    static constexpr qint64 MAX_BODY_BYTES = 256LL * 1024 * 1024;

    ChannelPickerLoadThread(const QString &load_type, const QString &source = QString(),
        const settings::Json &account = settings::Json::object(),
        const settings::Json &category_id = settings::Json());

    const QString load_type;
    const QString source;
    const settings::Json account;
    const settings::Json category_id; // null: none

    // The picker's short stream address (no section word, no extension),
    // built as every stream address is (settings::xtream_stream_url).
    static QString stream_url(const QString &server, const QString &username,
        const QString &password, const QString &stream_id);

signals:
    void finished_loading(const ChannelList &channels);
    void error_occurred(const QString &error);
    // The category records (each a QVariantMap), in the server's order.
    void categories_loaded(const QVariantList &categories);

protected:
    void run() override;

private:
    settings::Json _xtream_get(const QString &action, bool with_category);
    void _fail(const QString &text);
};
