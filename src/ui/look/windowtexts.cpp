#include "ui/look/windowtexts.h"

namespace zelmora::windowtexts {

QString stepsDescription(const QString& methodName) {
    if (methodName.isEmpty()) return QStringLiteral("出错的原因");
    return QStringLiteral("用") + methodName + QStringLiteral("解方程的步骤，每行一步");
}

QString copyMessage(const QString& a, const QString& b, const QString& c, const QString& answer) {
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(40, QLatin1Char('-'));
    return QStringLiteral("一元二次方程： ") + a + QStringLiteral("倍X的平方 + ") + b +
           QStringLiteral("倍X + ") + c + crlf + QStringLiteral("的计算结果为：") + crlf + rule +
           crlf + answer + crlf + rule + crlf + QStringLiteral("已经复制到剪贴板。");
}

}  // namespace zelmora::windowtexts
