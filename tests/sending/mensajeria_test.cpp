// The sending window's messaging layout offscreen on the demo company: F5 looks the phone up
// among the account's contacts, a pasted or chosen picture is kept under the data folder's
// "IMAGENES", its thumbnail published on the web server of the test and its link appended to the
// message, "Abrir" shows the thumbnail in the image viewer, "Copiar mensaje" puts the message on
// the clipboard and F2 opens the messaging web client.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "articles/widgets/FrmImgNew.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "sending/EnvioCorreo.h"
#include "sending/Publicacion.h"
#include "sending/widgets/FrmEnviar.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "sending/ServidorPublicacion.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

class Mensajeria : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    // Built on the company's database, so it has to come after Arranca.
    servidor = std::make_unique<qxtest::ServidorPublicacion>(*base);
    shell::Services::Actual().SetOpener(abridor);
    // Pictures from earlier tests go, so the files checked later can only come from the present
    // one.
    QDir(Imagenes()).removeRecursively();
  }
  void TearDown() override {
    // The window holds a plain pointer to `envio` and is destroyed first. The session's sending
    // state is shared between tests, so it is reset before the base class closes the program.
    ventana.reset();
    envio.reset();
    servidor.reset();
    sending::EstadoSesionEnvio::Actual().Reinicia();
    ProgramaDemo::TearDown();
  }
  // The window on account 2102, switched to the messaging layout by its bar.
  void Abre() {
    envio = std::make_unique<sending::EnvioCorreo>();
    // The account and the subject are set after the load and before the window is built on the
    // object.
    envio->Form_Load();
    envio->Cuenta = QStringLiteral("2102");
    envio->TXTFIELDS[2] = QStringLiteral("Presupuesto 0001-00000007");
    ventana = std::make_unique<sending::FrmEnviar>(envio.get());
    ventana->show();
    QApplication::setActiveWindow(ventana.get());
    ventana->UtilTql1_click(QStringLiteral("Whatsapp"));
    ASSERT_TRUE(ventana->frameWhatsapp->isVisible());
    ASSERT_EQ(ventana->windowTitle(), QStringLiteral("Formulario Envio de Whatsapp"));
    // F5 and F2 act through the focused control, so the keys of the tests need a known starting
    // place.
    ventana->txtParaWhatsapp->setFocus();
    QApplication::processEvents();
  }
  QString Mensaje() const { return ventana->txtMensajeWhatsapp->toPlainText(); }
  QString Direccion(const QString& ruta) const { return servidor->Direccion(ruta); }
  qxtest::ServidorFtp& Ftp() const { return *servidor->ftp; }
  QString Imagenes() const { return util::CarpetaConBarra(util::CarpetaDatos()) + QStringLiteral("IMAGENES/"); }
  // The published picture of a stamp, in this month's folder.
  QString Publicada(const QString& sello) const {
    // For the stamp S in June 2026 this gives /Clientes/0001/202606/DOCUMENTO_IMAGEN_S.bmp. The
    // extension is that of the thumbnail, whatever kind of picture was chosen.
    return QStringLiteral("/Clientes/0001/") + QDate::currentDate().toString(QStringLiteral("yyyyMM")) +
           QStringLiteral("/DOCUMENTO_IMAGEN_") + sello + QStringLiteral(".bmp");
  }

  QTemporaryDir dir;
  std::unique_ptr<qxtest::ServidorPublicacion> servidor;
  std::shared_ptr<shell::RecordingOpener> abridor = std::make_shared<shell::RecordingOpener>();
  std::unique_ptr<sending::EnvioCorreo> envio;
  // Declared after `envio`, so it is also destroyed before it if TearDown does not get to reset
  // them.
  std::unique_ptr<sending::FrmEnviar> ventana;
};

TEST_P(Mensajeria, F5TakesTheContactsMobileOrElseItsTelephoneAndACancelEmptiesThePhone) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  QStringList listados;
  QString elegir = QStringLiteral("MARTIN ROJAS");
  // The script runs each time the lookup opens and holds `listados` and `elegir` by reference: the
  // loop below changes the name to pick, and the script hands back the names it saw.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) return 0;
    listados.clear();
    // Rows count from 1, so 0 is free to mean that the wanted name was not in the list.
    int fila = 0;
    for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
      listados << d->ValorColumna(f, QStringLiteral("nombre_y_apellido")).trimmed();
      if (listados.last() == elegir) fila = f;
    }
    // Leaving without accepting is the cancel, which the name "NADIE" brings about because no
    // contact has it.
    if (fila == 0) return 0;
    d->ListView1->Seleccionar(fila);
    d->CmdAceptar_Click();
    return 1;
  });
  struct Caso {
    const char *contacto, *telefono;
  } casos[] = {{"MARTIN ROJAS", "0341-455-2021"}, {"SOFIA PAEZ", "341-555-0303"}, {"NADIE", ""}};
  for (const Caso& c : casos) {
    elegir = QString::fromLatin1(c.contacto);
    // An earlier text is put in each time, so the empty field after the cancel shows that it was
    // cleared and not merely left alone.
    ventana->txtParaWhatsapp->setText(QStringLiteral("previo"));
    ventana->txtParaWhatsapp->setFocus();
    qxtest::Pulsa(Qt::Key_F5);
    EXPECT_EQ(listados, QStringList({"MARTIN ROJAS", "SOFIA PAEZ"})) << "only the contacts of account 2102";
    EXPECT_EQ(ventana->txtParaWhatsapp->text(), QString::fromLatin1(c.telefono)) << c.contacto;
  }
  EXPECT_EQ(envio->optMetodoEnvio, 1);
}

TEST_P(Mensajeria, APastedPictureIsPublishedAndItsLinkAppendedAndAbrirShowsTheThumbnail) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  // File names are built from the server's time, so it has to stand still between the stamp taken
  // here and the one the window takes when it publishes.
  ModGlobal::RetieneFechaServidor hora;
  const QString sello = sending::PublicacionWeb::SelloTiempo(ModGlobal::FechaServidor());
  // Twice as wide as high, so the width sets the scale: 1100 / 2000 is 0.55 against 950 / 1000,
  // which is 0.95, and the thumbnail measures 1100 by 550.
  QImage foto(2000, 1000, QImage::Format_RGB32);
  foto.fill(Qt::darkGreen);
  QGuiApplication::clipboard()->setImage(foto);
  // Kept because the link is added after whatever message the layout already has.
  const QString antes = Mensaje();
  ventana->cmdPegar->click();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  const QString ruta = Publicada(sello);
  EXPECT_TRUE(Ftp().HayArchivo(ruta)) << Ftp().Archivos().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(Mensaje(), antes + QStringLiteral("\nLink del documento : ") + Direccion(ruta));
  EXPECT_FALSE(ventana->frmEspera->isVisible());
  // The thumbnail fitted into 1100 x 950; the working copy gone, the stored copy kept.
  const QString miniatura = Imagenes() + QStringLiteral("thumbs5/") + sello + QStringLiteral(".bmp");
  EXPECT_EQ(QImageReader(miniatura).size(), QSize(1100, 550));
  EXPECT_FALSE(QFile::exists(Imagenes() + QStringLiteral("TMP_") + sello + QStringLiteral(".jpg")));
  EXPECT_TRUE(QFile::exists(Imagenes() + sello + QStringLiteral(".jpg")));
  EXPECT_EQ(ventana->RutaImagen->text(), miniatura);
  EXPECT_FALSE(ventana->PicLogo->pixmap().isNull());

  QString visto;
  puesto.operador.GuionModal(QStringLiteral("FrmImgNew"), [&](QObject* v) {
    visto = static_cast<articles::FrmImgNew*>(v)->pImagen;
    // Only the path given to the viewer matters, so the script notes it and closes without showing
    // anything.
    return 0;
  });
  ventana->cmdAbrirImg->click();
  EXPECT_EQ(visto, miniatura);

  // No picture on the clipboard: told, nothing appended.
  QGuiApplication::clipboard()->setText(QStringLiteral("solo texto"));
  const QString conLink = Mensaje();
  // The answer is queued for a box with this text; Pendientes at 0 afterwards proves that the box
  // was really shown.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Imagen no valida"));
  ventana->cmdPegar->click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso"));
  EXPECT_EQ(Mensaje(), conLink);
}

TEST_P(Mensajeria, AChosenPictureIsPublishedAndARefusedUploadAppendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  ModGlobal::RetieneFechaServidor hora;
  const QString sello = sending::PublicacionWeb::SelloTiempo(ModGlobal::FechaServidor());
  const QString elegida = dir.filePath(QStringLiteral("vidriera.jpg"));
  QImage foto(600, 400, QImage::Format_RGB32);
  foto.fill(Qt::blue);
  ASSERT_TRUE(foto.save(elegida, "JPG"));
  // The blanks around the path must be taken off: the tooltip checked below is the bare path.
  puesto.operador.ResponderArchivo(QStringLiteral(" ") + elegida + QStringLiteral(" "));
  ventana->CmdBuscar->click();
  const auto dialogo = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Abrir);
  ASSERT_EQ(dialogo.size(), 1u);
  EXPECT_EQ(dialogo[0].titulo, QStringLiteral("Buscar Archivos"));
  EXPECT_EQ(dialogo[0].filtro, QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico"));
  EXPECT_TRUE(Ftp().HayArchivo(Publicada(sello)));
  EXPECT_TRUE(Mensaje().endsWith(QStringLiteral("\nLink del documento : ") + Direccion(Publicada(sello))));
  // The window shows the chosen file again; the field holds the published thumbnail.
  EXPECT_EQ(ventana->imglogo->toolTip(), elegida);
  EXPECT_EQ(ventana->RutaImagen->text(), Imagenes() + QStringLiteral("thumbs5/") + sello + QStringLiteral(".bmp"));

  // The server refuses the upload: the operator is told and the message gets no error text.
  servidor->Rechaza({QStringLiteral("STOR")});
  // Taken after the first picture, so it already holds one link; both failures below must leave it
  // exactly so.
  const QString previo = Mensaje();
  puesto.operador.ResponderArchivo(elegida);
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo publicar el archivo DOCUMENTO_IMAGEN_"));
  ventana->CmdBuscar->click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(Mensaje(), previo);

  // No thumbnail can be made (a file stands where its folder goes): told, nothing published, an
  // earlier link not appended again; the window keeps showing the chosen picture.
  ASSERT_TRUE(QDir(Imagenes() + QStringLiteral("thumbs5")).removeRecursively());
  {
    QFile estorbo(Imagenes() + QStringLiteral("thumbs5"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  }
  // A link left from before is the trap here: code that appended whatever LinkDocumento holds
  // would add it to the message although this picture was not published.
  envio->LinkDocumento = QStringLiteral("https://anterior.example/a.bmp");
  const qsizetype archivos = Ftp().Archivos().size();
  puesto.operador.ResponderArchivo(elegida);
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Error al subir la imagen. Intente nuevamente."));
  ventana->CmdBuscar->click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(Mensaje(), previo);
  // The count of files on the server is the proof that the upload was not made.
  EXPECT_EQ(Ftp().Archivos().size(), archivos);
  EXPECT_EQ(ventana->imglogo->toolTip(), elegida);
  EXPECT_FALSE(ventana->frmEspera->isVisible());
}

TEST_P(Mensajeria, CopiarPutsTheMessageOnTheClipboardAndF2OpensTheWebClient) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  // The pause after copying goes through this clock, so the test reads its 1000 from Slept instead
  // of waiting for it.
  vb::FakeClock reloj;
  vb::ScopedClock usa(reloj);
  ventana->txtMensajeWhatsapp->setFocus();
  // The message the layout proposes is selected so that the typing replaces it.
  ventana->txtMensajeWhatsapp->selectAll();
  qxtest::Teclea(QStringLiteral("Hola & #1"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  qxtest::Teclea(QStringLiteral("Total ñ"));
  ventana->CmdCopiar->click();
  // The line break is a lone LF on the clipboard but CR LF in the text handed to the web client
  // below.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hola & #1\nTotal ñ"));
  EXPECT_EQ(reloj.Slept(), 1000);
  EXPECT_FALSE(ventana->lblAviso->isVisible());

  ventana->txtParaWhatsapp->setFocus();
  // The blank and the hyphen drop out and +549 goes in front: "341 555-0303" becomes
  // +5493415550303.
  qxtest::Teclea(QStringLiteral("341 555-0303"));
  qxtest::Pulsa(Qt::Key_F2);
  ASSERT_EQ(abridor->opened.size(), 1u);
  const QUrlQuery q(abridor->opened[0]);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5493415550303"));
  // An "&" or "#" left unencoded would end the value early, so reading the whole text back shows
  // that it was escaped in the address.
  EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("Hola & #1\r\nTotal ñ"));
  // Opening the web client also leaves one row in the log of sent mail.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
}

// Each TEST_P above runs once for every value in kMotores, so its expectations have to hold on all
// of them.
INSTANTIATE_TEST_SUITE_P(Motores, Mensajeria, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
