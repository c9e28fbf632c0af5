// Qt's own texts (standard buttons, context menus, file dialogs) come in Spanish when Qt's
// translation is installed, and the program goes on in English without it.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "app/lib/App.h"

namespace {

QString TextoCancelar() {
  QDialogButtonBox caja(QDialogButtonBox::Cancel);
  return caja.button(QDialogButtonBox::Cancel)->text();
}

QStringList TextosMenuContextual() {
  QLineEdit caja;
  std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
  QStringList textos;
  for (const QAction* a : menu->actions()) {
    if (!a->isSeparator()) textos << a->text();
  }
  return textos;
}

TEST(TraduccionesQt, TheSpanishTranslationLoadsWhenTheFileIsThere) {
  const QString sistema = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
  ASSERT_TRUE(QFile::exists(sistema)) << "scripts/setup-deps installs it: " << sistema.toStdString();
  const QString ingles = TextoCancelar();

  // A folder of its own with the file, and one without it.
  QTemporaryDir con;
  QTemporaryDir sin;
  ASSERT_TRUE(QFile::copy(sistema, con.filePath(QStringLiteral("qtbase_es.qm"))));

  QObject dueno;
  EXPECT_EQ(app::CargaTraduccionesQt(&dueno, sin.path()), nullptr);
  EXPECT_EQ(TextoCancelar(), ingles);

  for (const QString& carpeta : {con.path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    SCOPED_TRACE(carpeta.toStdString());
    auto propio = std::make_unique<QObject>();
    QTranslator* t = app::CargaTraduccionesQt(propio.get(), carpeta);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), propio.get());
    EXPECT_EQ(TextoCancelar(), QStringLiteral("Cancelar"));
    const QStringList menu = TextosMenuContextual();
    EXPECT_TRUE(menu.join('|').contains(QStringLiteral("&Deshacer"))) << menu.join('|').toStdString();
    EXPECT_TRUE(menu.join('|').contains(QStringLiteral("&Pegar"))) << menu.join('|').toStdString();
    propio.reset();  // the translator goes with its owner
    EXPECT_EQ(TextoCancelar(), ingles);
  }
}

}  // namespace
