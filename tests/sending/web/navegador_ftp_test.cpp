// The FTP browser window offscreen against the FTP server of the test: connect, create a folder,
// enter it, upload, rename, download and delete through its buttons and the scripted operator;
// its saved server, user and password come back in the next window, from an owner-only file. The
// login goes inside TLS, which the server offers.
#include <gtest/gtest.h>

#include <QFile>
#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/MsgBox.h"
#include "platform/util/Sistema.h"
#include "session/ModGlobal.h"
#include "sending/widgets/frmMainFTP.h"
#include "support/Puesto.h"
#include "support/ServidorFtp.h"
#include "support/ServidorHttp.h"

namespace {

// Typed key by key, through the widget's own key handling.
void Teclea(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
    QApplication::sendEvent(w, &suelta);
  }
}

QTreeWidgetItem* Fila(QTreeWidget* lv, const QString& nombre) {
  for (int i = 0; i < lv->topLevelItemCount(); ++i)
    if (lv->topLevelItem(i)->text(0) == nombre) return lv->topLevelItem(i);
  return nullptr;
}

TEST(NavegadorFtp, ConnectsCreatesUploadsRenamesDownloadsDeletesAndKeepsItsValues) {
  qxtest::Puesto puesto;
  // The server offers TLS with a certificate of the test's authority, which the installation's
  // publishing authorities file names: the window logs in inside TLS.
  qxtest::AutoridadPrueba ca(puesto.CarpetaTemporal() + QStringLiteral("ca/"));
  ModGlobal::Estado().Instalacion.ArchivoCAPublicacion = ca.ArchivoCA();
  qxtest::ServidorFtp srv({.usuario = QStringLiteral("web"), .clave = QStringLiteral("s3cr3ta"), .tls = &ca});
  const QString local = puesto.CarpetaTemporal() + QStringLiteral("informe.txt");
  {
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("contenido del informe");
  }
  {
    sending::frmMainFTP w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Conectado."));
    EXPECT_TRUE(w.txtServer->text().isEmpty());
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
    w.puerto = QString::number(srv.puerto());
    Teclea(w.txtServer, QStringLiteral("127.0.0.1"));
    Teclea(w.txtUser, QStringLiteral("web"));
    Teclea(w.txtPassword, QStringLiteral("s3cr3ta"));
    w.optPassive->click();
    w.cmdConnect->click();
    ASSERT_TRUE(w.windowTitle().startsWith(QStringLiteral("Conectado a 127.0.0.1 como web a la hora: ")))
        << puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.TxtDir->text(), QStringLiteral("/"));
    EXPECT_EQ(srv.ComandosEnClaro(), QStringList{QStringLiteral("AUTH TLS")});
    EXPECT_FALSE(srv.Cable().contains("s3cr3ta"));
    // A folder, entered by a double click.
    puesto.operador.ResponderInputBox(QStringLiteral(" docs "), QStringLiteral("nombre para el directorio"));
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El Directorio docs fue creado correctamente"));
    w.cmdCreateDir->click();
    EXPECT_TRUE(srv.HayCarpeta(QStringLiteral("/docs")));
    ASSERT_NE(Fila(w.lv, QStringLiteral("docs")), nullptr);
    EXPECT_EQ(Fila(w.lv, QStringLiteral("docs"))->text(1), QStringLiteral("< DIRECTORIO >"));
    w.lv->setCurrentItem(Fila(w.lv, QStringLiteral("docs")));
    w.lv_DblClick();
    EXPECT_EQ(w.TxtDir->text(), QStringLiteral("/docs"));
    // Upload, rename, download, delete.
    puesto.operador.ResponderArchivo(local);
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Subida de archivos completa en "));
    w.cmdUpload->click();
    EXPECT_EQ(srv.Archivo(QStringLiteral("/docs/informe.txt")), QByteArray("contenido del informe"));
    ASSERT_NE(Fila(w.lv, QStringLiteral("informe.txt")), nullptr);
    EXPECT_EQ(Fila(w.lv, QStringLiteral("informe.txt"))->text(1), QStringLiteral("21"));
    w.lv->setCurrentItem(Fila(w.lv, QStringLiteral("informe.txt")));
    puesto.operador.ResponderInputBox(QStringLiteral("final.txt"), QStringLiteral("nuevo nombre"));
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Se ha renombrado al archivo correctamente"));
    w.cmdRename->click();
    EXPECT_TRUE(srv.HayArchivo(QStringLiteral("/docs/final.txt")));
    w.lv->setCurrentItem(Fila(w.lv, QStringLiteral("final.txt")));
    const QString bajado = puesto.CarpetaTemporal() + QStringLiteral("bajado.txt");
    puesto.operador.ResponderArchivo(bajado);
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Bajada completada en "));
    w.cmdDownload->click();
    QFile b(bajado);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("contenido del informe"));
    EXPECT_FALSE(w.pb->isVisible());
    w.lv->setCurrentItem(Fila(w.lv, QStringLiteral("final.txt")));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Esta usted seguro que desea eliminar final.txt?"));
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El Archivo final.txt fue eliminado correctamente."));
    w.cmdDelete->click();
    EXPECT_FALSE(srv.HayArchivo(QStringLiteral("/docs/final.txt")));
    // A refused command shows the server's reply.
    puesto.operador.ResponderInputBox(QStringLiteral("docs"), QStringLiteral("nombre para el directorio"));
    w.lv->setCurrentItem(Fila(w.lv, QStringLiteral("..")));
    w.lv_DblClick();
    EXPECT_EQ(w.TxtDir->text(), QStringLiteral("/"));
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("550 No se puede crear la carpeta"));
    w.cmdCreateDir->click();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString();
    w.cmdDisconnect->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Conectado"));
    EXPECT_EQ(w.lv->topLevelItemCount(), 0);
  }
  // After a restart: the values typed come back; the file is the owner's alone.
  const QString archivo = sending::frmMainFTP::ArchivoAjustes();
  EXPECT_TRUE(archivo.startsWith(util::CarpetaConfiguracion()));
  const QFileDevice::Permissions modo = QFile::permissions(archivo);
  EXPECT_TRUE(modo & QFileDevice::ReadOwner);
  EXPECT_FALSE(modo & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                       QFileDevice::WriteOther | QFileDevice::ExeOther));
  {
    sending::frmMainFTP w;
    EXPECT_EQ(w.txtServer->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w.txtUser->text(), QStringLiteral("web"));
    EXPECT_EQ(w.txtPassword->text(), QStringLiteral("s3cr3ta"));
  }
  // A file others can read: its password is ignored.
  QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  {
    sending::frmMainFTP w;
    EXPECT_EQ(w.txtServer->text(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(w.txtPassword->text().isEmpty());
  }
  // A failed connection: "No se pudo conectar", nothing saved.
  sending::frmMainFTP w;
  w.puerto = QString::number(qxtest::PuertoCerrado());
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo conectar"));
  w.cmdConnect->click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

}  // namespace
