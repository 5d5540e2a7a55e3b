#pragma once
// Qt's own texts (file dialogs, print preview, standard buttons) in Brazilian Portuguese, whatever the
// machine's locale.

#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace zq::janela {

// Where Qt's catalogues are looked for, in order: translations/ beside the program (the builds ship it there),
// then Qt's own translations folder.
QStringList PastasTraducoesQt();

// Makes Brazilian Portuguese Qt's default locale and installs Qt's pt_BR catalogue from the first folder that
// has it (owned by the application); nullptr when none has.
QTranslator* InstalarTraducoesQt(QCoreApplication& aplicacao, const QStringList& pastas = PastasTraducoesQt());

}  // namespace zq::janela
