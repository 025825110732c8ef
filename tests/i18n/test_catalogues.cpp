// Every tr() text of the program must reach the user translated in every catalogue. The
// check re-extracts the texts exactly as the translators do (lupdate, run from the source
// root) into copies of the catalogues, so a text added to the code and never translated
// shows up as an unfinished message here, and the source tree is left untouched.
// Beyond that: a language that writes the ellipsis as one sign never gets "...", a
// finished translation that is the English text word for word holds only words its
// language keeps, and the sources hand no literal text or exception text straight to
// a widget or a box.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    bool unfinished = false;
    bool empty = true;
    QStringList texts; // the translation, or each of its plural forms
};

// Reads the messages of one catalogue; a message counts as done only if its translation
// is marked finished and holds text (every plural form included).
QList<Message> read_catalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool in_message = false;
    bool any_form_empty = false;
    bool has_forms = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !in_message) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                in_message = true;
                current = Message { context, {}, false, true, {} };
                any_form_empty = false;
                has_forms = false;
            } else if (in_message && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (in_message && name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                current.unfinished = type == QLatin1String("unfinished")
                    || type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // Plural messages hold <numerusform> children instead of text.
                QString text;
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        has_forms = true;
                        const QString form = xml.readElementText();
                        current.texts << form;
                        if (form.isEmpty())
                            any_form_empty = true;
                    }
                }
                current.empty = has_forms ? any_form_empty : text.isEmpty();
                if (!has_forms)
                    current.texts << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            in_message = false;
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList catalogue_names()
{
    return QDir(QStringLiteral(TARKEL_SOURCE_DIR "/translations"))
        .entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
}

// "de" for "tarkel_de.ts".
QString language_of(const QString &catalogue)
{
    return QFileInfo(catalogue).completeBaseName().section(QLatin1Char('_'), 1);
}

// Whether each language writes the ellipsis as the one sign "…" (U+2026), as its
// typesetting does, rather than as three full stops. Simplified Chinese does not:
// its own ellipsis is "……" (two signs, each an ideograph wide), and its interface
// texts keep the half-width "..." of the system's own dialogs, so a single "…"
// would be neither.
const QHash<QString, bool> WRITES_ELLIPSIS_SIGN {
    { QStringLiteral("ar"), true },
    { QStringLiteral("de"), true },
    { QStringLiteral("es"), true },
    { QStringLiteral("fr"), true },
    { QStringLiteral("it"), true },
    { QStringLiteral("nl"), true },
    { QStringLiteral("pl"), true },
    { QStringLiteral("pt"), true },
    { QStringLiteral("ru"), true },
    { QStringLiteral("tr"), true },
    { QStringLiteral("zh_cn"), false },
};

// Words a translation may keep exactly as the English text has them: names and
// abbreviations every language keeps ("A - Z" sorts by the Latin letters), then
// each language's own: the units it writes as English does, and its words that
// are spelled as in English ("Pause", "Version" in French and German).
const QStringList KEPT_EVERYWHERE { "A", "API", "IP", "OK", "URL", "Xtream", "Z" };
const QHash<QString, QStringList> KEPT_WORDS {
    { "ar", {} },
    { "de",
        { "Audio", "B", "Codec", "Debanding", "Extrastereo", "Format", "GB", "Gamma", "Genre",
            "Host", "Info", "KB", "Karaoke", "Layout", "Live", "MB", "Name", "Navigation",
            "Optional", "Pause", "Playlist", "Playlists", "Port", "Status", "Stream", "TB",
            "Version", "Video", "gradfun", "kHz", "s" } },
    { "es",
        { "Audio", "B", "Color", "Error", "GB", "Gamma", "General", "HTTP", "Host", "KB", "Karaoke",
            "MB", "Natural", "No", "SERIES", "TB", "kHz", "s" } },
    { "fr",
        { "Action", "Audio", "Codec", "Configuration", "Dimensions", "Format", "Gamma", "Image",
            "Maintenance", "Navigation", "Pause", "Version", "minute", "minutes" } },
    { "it",
        { "Account", "Audio", "B", "Cache", "Cast", "Codec", "Debanding", "Extrastereo", "File",
            "GB", "Gamma", "Host", "Info", "KB", "Karaoke", "MB", "No", "P", "Password", "Picture",
            "Playlist", "Screenshot", "Stream", "TB", "Video", "Volume", "gradfun", "in", "kHz",
            "s" } },
    { "nl",
        { "Account", "Audio", "B", "Cast", "Codec", "Debanding", "Extrastereo", "Filters", "GB",
            "Gamma", "Genre", "Help", "Host", "Info", "Item", "KB", "Karaoke", "LIVE", "Live", "MB",
            "Protocol", "SERIES", "Status", "Stream", "TB", "TV", "Video", "Volume", "gradfun",
            "kHz", "s" } },
    { "pl",
        { "B", "Format", "GB", "Gamma", "Host", "KB", "Karaoke", "MB", "Port", "TB", "kHz", "s" } },
    { "pt",
        { "B", "Cache", "Codec", "GB", "Item", "KB", "Karaoke", "MB", "Natural", "TB", "Volume",
            "kHz", "s" } },
    { "ru", {} },
    { "tr", { "B", "GB", "HTTP", "KB", "Karaoke", "MB", "Port", "Proxy", "TB", "Video", "kHz" } },
    { "zh_cn", { "B", "GB", "KB", "MB", "Mbps", "TB", "kHz", "kbps", "s" } },
};

// The words of a text, without its placeholders ({name}, %1, %s, %d, %%) and markup.
QStringList words_of(QString text)
{
    static const QRegularExpression placeholders(
        QStringLiteral(R"(\{\w+\}|%L?\d+|%%|%[sdn]|<[^>]*>|&\w+;)"));
    static const QRegularExpression word(QStringLiteral(R"([^\W\d_]+)"));
    text.replace(placeholders, QStringLiteral(" "));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void ellipsis_data();
    void ellipsis();
    void nothing_left_in_english_data();
    void nothing_left_in_english();
    void french_spaces_before_punctuation();
    void shown_texts_pass_the_lookup();

private:
    QTemporaryDir work;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(work.isValid());
    const QStringList names = catalogue_names();
    QVERIFY2(!names.isEmpty(), "no catalogues under translations/");
    QStringList args { QStringLiteral("-silent"), QStringLiteral("-locations"),
        QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("app"),
        QStringLiteral("src"), QStringLiteral("-ts") };
    for (const QString &name : names) {
        const QString copy = work.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral(TARKEL_SOURCE_DIR "/translations/") + name, copy));
        // Copies of read-only checkouts stay read-only; lupdate must write them.
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        args << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TARKEL_SOURCE_DIR));
    lupdate.start(QStringLiteral(TARKEL_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        qPrintable(QString::fromLocal8Bit(lupdate.readAllStandardError())));
}

// One row per catalogue, so `test_catalogues complete:tarkel_de` checks a single language.
void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : catalogue_names())
        QTest::newRow(qPrintable(QFileInfo(name).completeBaseName())) << name;
}

void TestCatalogues::complete()
{
    QFETCH(QString, name);
    QString error;
    const QList<Message> messages = read_catalogue(work.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList missing;
    for (const Message &m : messages) {
        if (m.unfinished || m.empty)
            missing << QStringLiteral("  [%1] %2").arg(m.context, m.source);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("%1: %2 of %3 messages missing or unfinished:\n%4")
                       .arg(name)
                       .arg(missing.size())
                       .arg(messages.size())
                       .arg(missing.join(QLatin1Char('\n')))));
}

void TestCatalogues::ellipsis_data()
{
    complete_data();
}

void TestCatalogues::ellipsis()
{
    QFETCH(QString, name);
    const QString language = language_of(name);
    QVERIFY2(WRITES_ELLIPSIS_SIGN.contains(language),
        qPrintable(
            QStringLiteral("%1: say in WRITES_ELLIPSIS_SIGN (tests/i18n/test_catalogues.cpp) "
                           "whether \"%2\" writes the ellipsis as the one sign \u2026")
                .arg(name, language)));
    if (!WRITES_ELLIPSIS_SIGN.value(language))
        return;
    QString error;
    const QList<Message> messages = read_catalogue(work.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList dotted;
    for (const Message &m : messages)
        for (const QString &text : m.texts)
            if (text.contains(QLatin1String("...")))
                dotted << QStringLiteral("  [%1] %2 -> %3").arg(m.context, m.source, text);
    QVERIFY2(dotted.isEmpty(),
        qPrintable(
            QStringLiteral("%1: %2 translations write \"...\" where this language writes "
                           "the one sign \u2026 (U+2026); French sets no space before it:\n%3")
                .arg(name)
                .arg(dotted.size())
                .arg(dotted.join(QLatin1Char('\n')))));
}

void TestCatalogues::nothing_left_in_english_data()
{
    complete_data();
}

// A finished translation that is the source itself reaches the user in English,
// unless every word of it is one the language keeps as it stands.
void TestCatalogues::nothing_left_in_english()
{
    QFETCH(QString, name);
    const QString language = language_of(name);
    QVERIFY2(KEPT_WORDS.contains(language),
        qPrintable(QStringLiteral("%1: list in KEPT_WORDS (tests/i18n/test_catalogues.cpp) the "
                                  "words \"%2\" keeps as English writes them (none: {})")
                       .arg(name, language)));
    const QSet<QString> kept = QSet<QString>(KEPT_EVERYWHERE.cbegin(), KEPT_EVERYWHERE.cend())
        + QSet<QString>(KEPT_WORDS[language].cbegin(), KEPT_WORDS[language].cend());
    QString error;
    const QList<Message> messages = read_catalogue(work.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList english;
    QSet<QString> needed;
    for (const Message &m : messages) {
        if (m.unfinished || m.empty || !m.texts.contains(m.source))
            continue;
        QStringList foreign;
        for (const QString &word : words_of(m.source))
            if (!kept.contains(word))
                foreign << word;
            else
                needed << word;
        if (!foreign.isEmpty())
            english
                << QStringLiteral("  [%1] %2 (%3)").arg(m.context, m.source, foreign.join(", "));
    }
    QVERIFY2(english.isEmpty(),
        qPrintable(QStringLiteral("%1: %2 translations are the English text itself. Translate "
                                  "them; where \"%3\" does keep a word as English writes it (a "
                                  "name, a unit, a word spelled alike), add the word to its "
                                  "KEPT_WORDS in tests/i18n/test_catalogues.cpp:\n%4")
                       .arg(name)
                       .arg(english.size())
                       .arg(language, english.join(QLatin1Char('\n')))));
    // A word no translation keeps any longer leaves the list, so that it
    // holds no English word the language would not write.
    QStringList unused;
    for (const QString &word : KEPT_WORDS[language])
        if (!needed.contains(word))
            unused << word;
    QVERIFY2(unused.isEmpty(),
        qPrintable(QStringLiteral("%1: no translation keeps %2 as English writes it any more; "
                                  "drop it from KEPT_WORDS in tests/i18n/test_catalogues.cpp")
                       .arg(name, unused.join(", "))));
}

// French sets a no-break space (U+00A0, or the narrow U+202F) before ":", ";",
// "?" and "!": a plain space would let the sign start the next line, and none
// at all is English typesetting. Only signs the source has are checked, where
// they end a phrase (not in "16:9", "12:30" or an address).
void TestCatalogues::french_spaces_before_punctuation()
{
    QString error;
    const QList<Message> messages
        = read_catalogue(work.filePath(QStringLiteral("tarkel_fr.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    static const QRegularExpression sign(QStringLiteral(R"((.?)([:;?!])(?=\s|$|<|"|\)|»))"));
    QStringList wrong;
    for (const Message &m : messages) {
        if (m.unfinished || m.empty)
            continue;
        for (const QString &text : m.texts) {
            for (auto it = sign.globalMatch(text); it.hasNext();) {
                const auto s = it.next();
                const QString before = s.captured(1);
                if (!m.source.contains(s.captured(2)))
                    continue;
                if (before == QStringLiteral("\u00a0") || before == QStringLiteral("\u202f"))
                    continue;
                wrong << QStringLiteral("  [%1] %2 -> %3").arg(m.context, m.source, text);
                break;
            }
        }
    }
    QVERIFY2(wrong.isEmpty(),
        qPrintable(QStringLiteral("%1 French translations set \":\", \";\", \"?\" or \"!\" "
                                  "without the no-break space before it:\n%2")
                       .arg(wrong.size())
                       .arg(wrong.join(QLatin1Char('\n')))));
}

namespace {

// The code of a C++ file with its comments blanked out (string and character
// literals kept), so that what is looked for is never found in a comment.
QString without_comments(const QString &code)
{
    QString out = code;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c == u'/' && i + 1 < n && code[i + 1] == u'/') {
            while (i < n && code[i] != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && code[i + 1] == u'*') {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (code[i] != u'\n')
                    out[i] = u' ';
            --i;
        } else if (c == u'R' && i + 1 < n && code[i + 1] == u'"') {
            const qsizetype open = code.indexOf(u'(', i + 2);
            if (open < 0)
                break;
            const QString close = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(close, open);
            i = end < 0 ? n : end + close.size() - 1;
        } else if (c == u'"' || c == u'\'') {
            for (++i; i < n && code[i] != c; ++i)
                if (code[i] == u'\\')
                    ++i;
        }
    }
    return out;
}

// One string literal of a call's arguments, with the names of the calls it
// stands in (innermost last).
struct Literal
{
    QString text;
    QStringList within;
};

// The literals of the arguments that start after the "(" (or "{") at `open`,
// up to its closing one; `end` is set past it.
QList<Literal> literals_of_call(const QString &code, qsizetype open, qsizetype *end)
{
    static const QRegularExpression name_before(QStringLiteral(R"((\w+)\s*$)"));
    QList<Literal> out;
    QStringList calls { QString() };
    const qsizetype n = code.size();
    qsizetype i = open + 1;
    for (; i < n && !calls.isEmpty(); ++i) {
        const QChar c = code[i];
        if (c == u'(') {
            const qsizetype from = std::max<qsizetype>(open, i - 60);
            const auto m = name_before.match(code.mid(from, i - from));
            calls << (m.hasMatch() ? m.captured(1) : QString());
        } else if (c == u'{') {
            calls << QString();
        } else if (c == u')' || c == u'}') {
            calls.removeLast();
        } else if (c == u'R' && i + 1 < n && code[i + 1] == u'"'
            && !(i > 0 && (code[i - 1].isLetterOrNumber() || code[i - 1] == u'_'))) {
            // R"delimiter( ... )delimiter"
            const qsizetype paren = code.indexOf(u'(', i + 2);
            if (paren < 0)
                break;
            const QString close = u')' + code.mid(i + 2, paren - i - 2) + u'"';
            const qsizetype stop = code.indexOf(close, paren);
            const qsizetype last = stop < 0 ? n : stop;
            out << Literal { code.mid(paren + 1, last - paren - 1), calls };
            i = stop < 0 ? n : stop + close.size() - 1;
        } else if (c == u'"') {
            QString text;
            for (++i; i < n && code[i] != u'"'; ++i) {
                if (code[i] == u'\\' && i + 1 < n)
                    text += code[++i];
                else
                    text += code[i];
            }
            out << Literal { text, calls };
        } else if (c == u'\'') {
            for (++i; i < n && code[i] != u'\''; ++i)
                if (code[i] == u'\\')
                    ++i;
        }
    }
    *end = i;
    return out;
}

} // namespace

// What a widget, a box, the video's on-screen text or a status line shows is
// looked up in the catalogues: a literal text handed straight to one of them,
// or an exception's own words (what()), stays English whatever the catalogue
// holds. The text may stand in a raw string, carry an "&" accelerator, go in
// as an item's shown data (setData, setItemData with a shown role) or as a
// widget's, an action's or a box's constructor argument. Texts that go
// through a variable first are not seen here.
void TestCatalogues::shown_texts_pass_the_lookup()
{
    // Calls whose text arguments the user reads.
    static const QRegularExpression sink(QStringLiteral(
        R"(\b(setText|setWindowTitle|setToolTip|setPlaceholderText|setStatusTip|setTitle|)"
        R"(setWhatsThis|setLabelText|setButtonText|setInformativeText|setDetailedText|)"
        R"(showMessage|addAction|addMenu|addItem|addItems|insertItem|addTab|setTabText|)"
        R"(setHeaderLabels|setHorizontalHeaderLabels|information|warning|critical|question|)"
        R"(notice|get_text|get_password|_show_status|show_placeholder|show_message|show_error|)"
        R"(set_status_text|set_label_text|_show_overlay_text|showText)\s*\()"));
    // Widgets, actions, items and boxes made with their text.
    static const QRegularExpression constructed(QStringLiteral(
        R"((?:\bnew\s+|\b)(QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QToolButton|)"
        R"(QCommandLinkButton|QAction|QMenu|QListWidgetItem|QTreeWidgetItem|QTableWidgetItem|)"
        R"(QStandardItem|QMessageBox)(?:\s+\w+)?\s*[({])"));
    // An item's data in a role the user reads.
    static const QRegularExpression data_sink(QStringLiteral(R"(\b(setData|setItemData)\s*\()"));
    static const QRegularExpression shown_role(
        QStringLiteral(R"(\b(DisplayRole|ToolTipRole|StatusTipRole|WhatsThisRole)\b)"));
    // Texts only measured, never shown.
    static const QStringList measured { "Wg" };
    // An accelerator's "&" before a letter ("&Open"), not an entity.
    static const QRegularExpression accelerator(QStringLiteral(R"(&(?=\w)(?!\w+;))"));
    // The mpv command that puts a text over the video: its next argument is shown.
    static const QRegularExpression osd(QStringLiteral(R"("show-text"\s*\)\s*,)"));
    static const QRegularExpression exception_text(QStringLiteral(R"(\bwhat\s*\(\s*\))"));
    // A user's text: a word of two letters or more, and either a blank or a capital
    // at its start; lower-case single words are keys, property and command names.
    static const QRegularExpression word(QStringLiteral(R"([^\W\d_]{2,})"));
    // Markup, a tag's end where a literal starts inside one, entities, addresses.
    static const QRegularExpression markup(
        QStringLiteral(R"(<[^>]*>?|^[^<>]*>|&\w+;|\b\w+://\S*)"));
    // Calls that look their texts up themselves (tr_window, the menus' label and
    // their key names), or write them to the debug output only.
    static const QStringList lookups { "tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
        "tr_window", "label", "format_menu_label", "native_key_hint", "debug_print", "qWarning",
        "qDebug", "qCritical" };
    QStringList found;
    const QDir root(QStringLiteral(TARKEL_SOURCE_DIR));
    QStringList paths;
    for (const char *folder : { "app", "src" })
        for (QDirIterator it(root.filePath(QLatin1String(folder)), { "*.cpp", "*.h" }, QDir::Files,
                 QDirIterator::Subdirectories);
             it.hasNext();)
            paths << it.next();
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths) {
        const QString relative = root.relativeFilePath(path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString code = without_comments(QString::fromUtf8(file.readAll()));
        const auto line_of = [&code](qsizetype at) { return code.left(at).count(u'\n') + 1; };
        // The call whose "(" (or "{") is at `open`, named `name`.
        const auto check_call
            = [&](const QString &name, qsizetype start, qsizetype open, bool data) {
                  qsizetype end = 0;
                  const QList<Literal> literals = literals_of_call(code, open, &end);
                  const QString args = code.mid(open, end - open);
                  if (data && !shown_role.match(args).hasMatch())
                      return;
                  for (const Literal &l : literals) {
                      bool looked_up = false;
                      for (const QString &call : l.within)
                          looked_up = looked_up || lookups.contains(call);
                      QString bare = l.text;
                      bare.replace(markup, QStringLiteral(" "));
                      bare.remove(accelerator);
                      const QString trimmed = bare.trimmed();
                      const bool text = word.match(bare).hasMatch()
                          && (trimmed.contains(u' ') || trimmed.front().isUpper());
                      if (!looked_up && text && !measured.contains(l.text))
                          found << QStringLiteral("  %1:%2: %3(\"%4\")")
                                       .arg(relative)
                                       .arg(line_of(start))
                                       .arg(name, l.text);
                  }
                  // An exception's own words, handed on to the user as they are.
                  if (exception_text.match(args).hasMatch())
                      found << QStringLiteral("  %1:%2: %3(... what() ...)")
                                   .arg(relative)
                                   .arg(line_of(start))
                                   .arg(name);
              };
        for (auto it = sink.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            check_call(m.captured(1), m.capturedStart(), m.capturedEnd() - 1, false);
        }
        for (auto it = data_sink.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            check_call(m.captured(1), m.capturedStart(), m.capturedEnd() - 1, true);
        }
        for (auto it = constructed.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            check_call(m.captured(1), m.capturedStart(), m.capturedEnd() - 1, false);
        }
        for (auto it = osd.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            const qsizetype at = m.capturedEnd();
            const QString next = code.mid(at, 80).trimmed();
            if (next.startsWith(QLatin1String("QStringLiteral(\"")) || next.startsWith(u'"'))
                found << QStringLiteral("  %1:%2: show-text %3")
                             .arg(relative)
                             .arg(line_of(at))
                             .arg(next.section(u'\n', 0, 0));
        }
    }
    QVERIFY2(found.isEmpty(),
        qPrintable(QStringLiteral("%1 texts reach the user without the translation lookup; pass "
                                  "them through tr() (or QCoreApplication::translate), and show "
                                  "a failure in the user's words instead of an exception's:\n%2")
                       .arg(found.size())
                       .arg(found.join(QLatin1Char('\n')))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
