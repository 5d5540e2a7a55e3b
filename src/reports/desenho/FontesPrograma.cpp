/*
 * Registers with Qt each .ttf file, in name order, from the fonts folder beside the executable,
 * counting only those Qt accepts; a missing folder gives zero.
 */
#include "reports/desenho/FontesPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace zq {

int RegistrarFontesDoPrograma() {
    const QDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    int registradas = 0;
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(pasta.filePath(arquivo)) >= 0) ++registradas;
    }
    return registradas;
}

}  // namespace zq
