/*
 * Makes Brazilian Portuguese Qt's default locale and installs Qt's own pt_BR catalogue from the
 * first listed folder that holds it.
 */
#include "main-window/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zq::janela {

QStringList PastasTraducoesQt() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QTranslator* InstalarTraducoesQt(QCoreApplication& aplicacao, const QStringList& pastas) {
    // Qt's dates, numbers and file types in the dialogs follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const QString& pasta : pastas) {
        auto* tradutor = new QTranslator(&aplicacao);
        // A folder counts only when the catalogue loads and the application accepts the
        // translator; any later folders are not tried.
        if (tradutor->load(QStringLiteral("qtbase_pt_BR"), pasta) && QCoreApplication::installTranslator(tradutor)) {
            return tradutor;
        }
        // A translator that failed is deleted at once rather than left to the application as its
        // parent.
        delete tradutor;
    }
    return nullptr;
}

}  // namespace zq::janela
