#include "common/ui/OpenURL.h"
#include <QProcess>
#include <QUrl>

namespace {
std::function<void(const QString&)>& handler()
{
    static std::function<void(const QString&)> h;
    return h;
}
}

void TMisc::setOpenHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

QString TMisc::OpenerArgument(const QString& target)
{
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        return target.mid(1, target.size() - 2);
    return target;
}

void TMisc::Open(const QString& target)
{
    if (handler()) {
        handler()(target);
        return;
    }
    // The outcome is ignored: a missing file or application shows nothing.
    QProcess::startDetached(QStringLiteral("xdg-open"), {OpenerArgument(target)});
}

QString MailtoTarget(const QString& address)
{
    // Unreserved characters and the delimiters a mailto address may hold unencoded.
    const QByteArray encoded = QUrl::toPercentEncoding(address, QByteArrayLiteral("!$'()*+,;:@"));
    return QStringLiteral("\"mailto:") + QString::fromLatin1(encoded) + QLatin1Char('"');
}
