// The PDF a voucher travels as, on the demo company: the invoice mailed after its save and the
// budget published on the web are the very pages the preview shows and the direct print to PDF
// writes: the same pages, the same text as a PDF reader extracts it, the drawing at its size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/util/Estado.h"
#include "printing/LecturaPdf.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/reports/ImprimirComprobante.h"
#include "printing/widgets/FrmVistaPreviaInforme.h"
#include "sending/EnvioCorreo.h"
#include "sending/Publicacion.h"
#include "sending/ServidorPublicacion.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"

namespace {

using ::testing::HasSubstr;

constexpr int kDpiVista = 100;  // the preview's pages at 100 %

#define QX_LEE(lectura)                                                              \
  do {                                                                               \
    const qxtest::LecturaPdf l_ = (lectura);                                         \
    if (!l_.instalado) GTEST_SKIP() << l_.falta.toStdString() << " is not installed"; \
  } while (0)

class AdjuntoPdf : public qxtest::DemoAMano {
 protected:
  // The installation's report definitions in the program folder, then the program.
  void AntesDeIniciar() override {
    const QDir fuente(qxtest::BuildDir() + QStringLiteral("/src/app/"));
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n));
  }
  void TearDown() override {
    servidor.reset();
    sending::EstadoSesionEnvio::Actual().Reinicia();
    DemoAMano::TearDown();
  }

  QString Guarda(const QString& nombre, const QByteArray& datos) {
    const QString ruta = QDir(dir.path()).filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return ruta;
  }

  // The stored voucher printed by the program's print routine to `destino` (a PDF file when
  // `pdf` is given, else the screen), from print data made anew as the sending makes them.
  void Imprime(const QString& tc, const QString& id, const QString& pdf) {
    util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
    QString t = tc;
    ModGlobal::GeneraAuxiliarComprobantes(t, id.left(4), id.mid(4, 8), id.mid(12, 1), QStringLiteral("0"), 3);
    if (pdf.isEmpty()) {
      imp.SetDestino(imp.DestinoPantalla());
    } else {
      imp.SetDestino(imp.DestinoArchivo());
      imp.Opcion(QStringLiteral("PrintFileName"), pdf);
    }
    QStringList campos = {QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = imp.Destino();
    ModGlobal::ImprimirComprobante(tc, id, QStringLiteral("0"), tc, campos, seleccion, {QString()}, destino, false,
                                   QString(), QStringLiteral("Todos"), contable, true);
  }

  // The preview's pages of the voucher at 100 %, as the window shows them one after the other.
  QList<QImage> Vista(const QString& tc, const QString& id) {
    QList<QImage> paginas;
    puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject* v) {
      auto* f = static_cast<printing::FrmVistaPreviaInforme*>(v);
      f->cboZoom->setCurrentText(QStringLiteral("100%"));
      for (int i = 1; i <= f->Paginas(); ++i) {
        f->IrAPagina(i);
        paginas.append(f->imgPagina->pixmap().toImage());
      }
      return 0;
    });
    Imprime(tc, id, QString());
    return paginas;
  }

  // The PDF `pdf` against the voucher's own prints: page for page the text of the direct print
  // to PDF, and the preview's drawing at the preview's size.
  void ComparaConLaVista(const QString& pdf, const QString& tc, const QString& id, const QStringList& textos) {
    QStringList paginas;
    QX_LEE(qxtest::TextoPaginasPdf(pdf, paginas));
    ASSERT_FALSE(paginas.isEmpty());
    for (const QString& t : textos) EXPECT_THAT(paginas.join(QLatin1Char('\f')).toStdString(), HasSubstr(t.toStdString()));

    const QString directo = QDir(dir.path()).filePath(QStringLiteral("directo.pdf"));
    Imprime(tc, id, directo);
    ASSERT_TRUE(QFile::exists(directo)) << Mensajes();
    QStringList esperadas;
    QX_LEE(qxtest::TextoPaginasPdf(directo, esperadas));
    ASSERT_EQ(paginas.size(), esperadas.size());
    for (int i = 0; i < paginas.size(); ++i) EXPECT_EQ(paginas[i], esperadas[i]) << "page " << i + 1;

    const QList<QImage> vista = Vista(tc, id);
    QList<QImage> dibujadas;
    QX_LEE(qxtest::PaginasPdf(pdf, kDpiVista, dibujadas));
    ASSERT_EQ(dibujadas.size(), vista.size());
    for (int i = 0; i < vista.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(dibujadas[i].width(), vista[i].width(), 1);
      EXPECT_NEAR(dibujadas[i].height(), vista[i].height(), 1);
      // The ink of the page where the preview has it (a text's edge may differ by a pixel or two
      // between two renderers).
      const QRect a = qxtest::TintaDePagina(dibujadas[i]), b = qxtest::TintaDePagina(vista[i]);
      ASSERT_FALSE(b.isEmpty());
      EXPECT_NEAR(a.left(), b.left(), 3);
      EXPECT_NEAR(a.top(), b.top(), 3);
      EXPECT_NEAR(a.right(), b.right(), 3);
      EXPECT_NEAR(a.bottom(), b.bottom(), 3);
    }
    // Its pictures (the QR code, the logo) at the size of their frames, never blown up.
    QList<qxtest::ImagenPdf> imagenes;
    QX_LEE(qxtest::ImagenesPdf(pdf, imagenes));
    QList<qxtest::ImagenPdf> propias;
    QX_LEE(qxtest::ImagenesPdf(directo, propias));
    ASSERT_EQ(imagenes.size(), propias.size());
    for (int i = 0; i < imagenes.size(); ++i) {
      EXPECT_EQ(imagenes[i].pagina, propias[i].pagina);
      EXPECT_NEAR(imagenes[i].ppiX, propias[i].ppiX, 1);
      EXPECT_NEAR(imagenes[i].ppiY, propias[i].ppiY, 1);
    }
  }

  QTemporaryDir dir;
  std::unique_ptr<qxtest::CorreoLocal> correo;
  std::unique_ptr<qxtest::ServidorPublicacion> servidor;
};

TEST_P(AdjuntoPdf, TheMailedInvoiceIsThePreviewsInvoice) {
  correo = std::make_unique<qxtest::CorreoLocal>(true);
  base->Ejecutar(QStringLiteral("UPDATE V_MA_EMAIL SET BAJA = 0, SINCONFIRMACION = 1 WHERE ID = 3751"));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(puesto.operador.Mensajes(), QStringList{"Mensaje Enviado correctamente"}) << Mensajes();
  const auto mensajes = correo->smtp->Mensajes();
  ASSERT_EQ(mensajes.size(), 1u);
  QByteArray adjunto;
  for (const auto& p : qxtest::PartesMime(mensajes[0].datos))
    if (p.archivo == "2102_FC1.PDF") adjunto = p.cuerpo;
  ASSERT_FALSE(adjunto.isEmpty());
  const QString pdf = Guarda(QStringLiteral("2102_FC1.PDF"), adjunto);
  ASSERT_NO_FATAL_FAILURE(ComparaConLaVista(pdf, QStringLiteral("FC"), id,
                                            {QStringLiteral("FACTURA"), id.left(4) + QLatin1Char('-') + id.mid(4, 8),
                                             QStringLiteral("2102")}));
}

TEST_P(AdjuntoPdf, ThePublishedBudgetIsThePreviewsBudget) {
  const QString suc = QStringLiteral("0009"), nro = QStringLiteral("00000061"), letra = QStringLiteral("X");
  const QString id = suc + nro + letra;
  servidor = std::make_unique<qxtest::ServidorPublicacion>(*base);
  ModGlobal::Estado().Instalacion.SitioPresupuestos = QStringLiteral("presupuestos.example");
  sending::PublicacionWeb pub;
  sending::EnvioCorreo envio;
  envio.pSilencioso = true;
  envio.TC = QStringLiteral("PR");
  envio.idcomprobante = id;
  envio.Cuenta = QStringLiteral("3061");
  envio.GeneralinkPrespuesto = QStringLiteral("SI");
  envio.TXTFIELDS[1] = QStringLiteral("administracion@laespiga.com.ar");
  ASSERT_NO_THROW(pub.ObtenerLink(envio, suc, nro, letra, false, QString(), QString())) << Mensajes();
  const QString ruta = QStringLiteral("/Clientes/0001/PRESUPUESTOS/") + id + QStringLiteral(".PDF");
  ASSERT_TRUE(servidor->ftp->HayArchivo(ruta)) << servidor->ftp->Archivos().join(QLatin1Char(' ')).toStdString();
  const QString pdf = Guarda(id + QStringLiteral(".PDF"), servidor->ftp->Archivo(ruta));
  ASSERT_NO_FATAL_FAILURE(ComparaConLaVista(pdf, QStringLiteral("PR"), id,
                                            {QStringLiteral("PRESUPUESTO"), QStringLiteral("0009-00000061"),
                                             QStringLiteral("3061")}));
}

INSTANTIATE_TEST_SUITE_P(Motores, AdjuntoPdf, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
