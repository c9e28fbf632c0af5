// The discount coupons of a saved sale, through the program's own routine in its slot: the
// promotion a voucher earns, the printed coupons on a PDF printer (each page read back: its bar
// code holds its coupon code), the raffle numbers and the action row, and the check of the
// report file and the printer with the operator's answers.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "app/lib/ServiciosAdicionales.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "printing/impresor_base.h"
#include "printing/widgets/MotorInformesQt.h"
#include "voucher/payment/ModPuntos.h"

namespace {

using qxtest::Motor;

// The voucher key joins the four-digit branch, the eight-digit number and the letter. The SQL
// texts below spell it out again, so a change here has to be made there too; the stored coupons
// show its branch as SUCURSAL = 9.
const QString kId = QStringLiteral("000900000212A");
const QString kTitulo = QStringLiteral("No se pudo imprimir el cupon de descuento");

// Forwards each print to the program's renderer, each on a PDF file of its own (the workstation's
// PDF printer named `impresora` writes the next file), so that every coupon can be read back.
class ImpresionesNumeradas : public util::MotorInformes {
 public:
  // The real renderer is shared and does the drawing; this class only records and redirects.
  ImpresionesNumeradas(std::shared_ptr<util::MotorInformes> real, QString impresora, QString carpeta)
      : real_(std::move(real)), impresora_(std::move(impresora)), carpeta_(std::move(carpeta)) {}
  // The printer has to point at the new file before the job is forwarded, or the page would land
  // in the previous coupon's file. Jobs and files are appended together, so index i in both lists
  // is the same coupon.
  void Imprime(const util::TrabajoInforme& t) override {
    trabajos.append(t);
    // The name is built before the append, so the first print sees size 0 and gets cupon1.pdf, the
    // second cupon2.pdf.
    archivos.append(QDir(carpeta_).filePath(QStringLiteral("cupon%1.pdf").arg(archivos.size() + 1)));
    util::ImpresorReportes::Actual().FijaImpresoras({{impresora_, QStringLiteral("LPT1:"), archivos.last()}});
    real_->Imprime(t);
  }
  QList<util::TrabajoInforme> trabajos;
  QStringList archivos;

 private:
  std::shared_ptr<util::MotorInformes> real_;
  QString impresora_, carpeta_;
};

// Runs a tool and returns its standard output with the ends trimmed, so a trailing newline or form
// feed does not upset a comparison. A tool that cannot start or takes over 30 seconds gives an
// empty string; the exit code is not looked at, so a failure shows up as text that does not match.
QString Lee(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Each case starts from one stored sale of 12100 that earns promotion 5, with the program's own
// renderer behind the recording one. Cases then change single columns by SQL and call either the
// whole run through Imprime or only the promotion lookup.
class Cupones : public qxtest::ImpresorDePrueba {
 protected:
  void SetUp() override {
    qxtest::ImpresorDePrueba::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function, so it has to be
    // checked here before the database is used.
    if (HasFatalFailure() || IsSkipped()) return;
    util::ImpresorReportes::Actual().FijaCarpetaPrograma(qxtest::CarpetaInformes());
    // The category is stored as '  15' and the promotion lists '12,15', so the match depends on
    // the blanks of the line's category being trimmed. The article code carries the same padding
    // in its master row and in the voucher line, which is what joins them.
    const QStringList filas = {
        Clave("USA_CUPONES_DESCUENTO", "SI"), Clave("NOMBRE", "FERRETERIA EL TORNILLO S.A."), Clave("CALLE", "RIVADAVIA"),
        Clave("NUMERO", "1234"), Clave("LOCALIDAD", "CABA"), Clave("CPOSTAL", "1406"), Clave("TELEFONO", "4611-2233"),
        // Promotion 5: numbered, for lines of category 12 or 15, 2 coupons from 1.000 to 50.000.
        QStringLiteral("INSERT INTO V_MA_PUNTOS (ID, DESCRIPCION, BAJA, FH_DESDE, FH_HASTA, CONDICION, LISTA_CONDICIONES, "
                       "SOLO_VIGENCIA, OPCION, VALOR, CUPON_PROXIMO, CUPON_HASTA, IMPRESORA, RUTA_FORMULARIO) VALUES (5, "
                       "'10% EN SU PROXIMA COMPRA', 0, '01/03/2026', '31/03/2026', 0, '12,15', 0, 2, 10, 8, 100, "
                       "'Caja1|LPT1:', 'CUPON')"),
        QStringLiteral("INSERT INTO V_MA_PUNTOS_DET (ID_PADRE, DESDE, HASTA, CANTIDAD) VALUES (5, 1000, 50000, 2)"),
        QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, DESCRIPCION, RUTA) VALUES ('LOGOEMPRESA', 'LOGO', '") +
            qxtest::SourceDir() + QStringLiteral("/schema/demo/images/logo.jpg')"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO) VALUES ('                       "
                       "77', 'PELOTA', '  15')"),
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('FC', "
                       "'000900000212A', 0, '                       77', 1)")};
    for (const QString& f : filas) base->Ejecutar(f);
    // The settings were written by plain SQL, which the cache does not see; without this call a
    // value cached earlier could still be used.
    ModGlobal::CfgCacheInvalidar(QString(), QStringLiteral("DATOS"));
    // The amount lies inside the promotion's range of 1000 to 50000. The bounds cases further down
    // rely on exactly 12100.
    Comprobante(QStringLiteral("FC"), kId, QStringLiteral("JUGUETERIA EL TRENCITO S.R.L."), QStringLiteral("12100"));
    // The user name ends up in the work row and in the report's selection.
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ANA");
    // The blanks belong to the value: the coupon row is expected to hold '   3' unchanged.
    ModGlobal::Estado().CajaActual = QStringLiteral("   3");
    // The program's renderer, each print numbered onto its own file of the PDF printer "Caja1".
    numeradas_ = std::make_shared<ImpresionesNumeradas>(std::make_shared<printing::MotorInformesQt>(), QStringLiteral("Caja1"),
                                                        CarpetaSalida());
    util::ImpresorReportes::Actual().FijaMotor(numeradas_);
    // The printer has to be known before the run, because its availability is checked before
    // anything is printed. It needs no file yet, as each print sets its own.
    util::ImpresorReportes::Actual().FijaImpresoras({{QStringLiteral("Caja1"), QStringLiteral("LPT1:"), QString()}});
  }

  // The texts are pasted between quotes into the statement, so neither may contain an apostrophe.
  static QString Clave(const char* clave, const char* valor) {
    return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '") +
           QString::fromLatin1(clave) + QStringLiteral("', '") + QString::fromLatin1(valor) + QStringLiteral("', '', 0)");
  }

  // The pointer is set near the end of SetUp. That is enough, since googletest does not run a
  // case's body after a fatal failure or a skip in SetUp.
  ImpresionesNumeradas& Impresiones() { return *numeradas_; }

  // Returns an empty string when the query yields no value, which is why the cases assert that an
  // id is not empty before building more SQL from it.
  QString Valor(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? util::TextoCampo(*v) : QString();
  }

  // A box the case did not expect fails it with its text.
  void Imprime() {
    // The scripted operator throws on an unplanned box. The failure recorded here is not fatal, so
    // the case goes on and its database checks still report what the run left behind.
    try {
      adicionales_.ImprimeCuponesDescuento(QStringLiteral("FC"), kId, false);
    } catch (const ui::OperadorGuionado::Inesperado& e) {
      ADD_FAILURE() << e.mensaje.toStdString();
    }
  }

  app::AdicionalesVenta adicionales_;

 private:
  // Shared with the report printer, which prints through it while the cases read the recorded jobs
  // afterwards.
  std::shared_ptr<ImpresionesNumeradas> numeradas_;
};

// Promotion 5 gives two coupons and its next number is 8, so the run hands out 8 and 9 and leaves
// 10 as the next one.
TEST_P(Cupones, TwoNumberedCouponsEachPrintedWithItsCodeAsABarCode) {
  Imprime();
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // Fatal on purpose: the loop below indexes both recorded lists up to 1.
  ASSERT_EQ(Impresiones().archivos.size(), 2);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS"), QStringLiteral("2"));
  EXPECT_EQ(Valor("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = 5"), QStringLiteral("10"));
  // SetUp stores only the logo's path in TA_LOGOS and no LOGO in the promotion, so a filled column
  // shows that the run put it there.
  EXPECT_NE(Valor("SELECT COUNT(*) FROM V_MA_PUNTOS WHERE ID = 5 AND LOGO IS NOT NULL"), QStringLiteral("0"));
  const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  const QString texto = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The skip leaves the case at this point, so the checks above run on every machine and all those
  // below need the three tools.
  if (ppm.isEmpty() || zbar.isEmpty() || texto.isEmpty()) GTEST_SKIP() << "poppler-utils or zbar-tools missing";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The raffle number finds the row of each print: i = 0 looks for 8 and i = 1 for 9.
    const QString id = Valor(QStringLiteral("SELECT ID FROM V_MV_PUNTOS_IMPRESOS WHERE NUMERO_SORTEO = %1").arg(8 + i));
    ASSERT_FALSE(id.isEmpty());
    const QString codigo = Valor(QStringLiteral("SELECT CODIGOBARRA FROM V_MV_PUNTOS_IMPRESOS WHERE ID = ") + id);
    const QString control = Valor(QStringLiteral("SELECT NUMERO_CONTROL FROM V_MV_PUNTOS_IMPRESOS WHERE ID = ") + id);
    // The control number is read back because only its range is fixed. The code is then rebuilt
    // from the coupon's id, branch 9 and that number.
    EXPECT_EQ(codigo, ModPuntos::CodigoCupon(id.toLongLong(), 9, control.toLongLong()));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS WHERE ID = %1 AND ID_PADRE = 5 AND SUCURSAL = 9 "
                                   "AND CAJA_EMISION = '   3' AND NUMERO_CONTROL BETWEEN 1 AND 100000000")
                        .arg(id)),
              QStringLiteral("1"));
    // The print of this coupon: its selection, the company texts and the printer texts.
    const util::TrabajoInforme& t = Impresiones().trabajos[i];
    // The report picks the promotion and the work row of this coupon and user. Only one work row
    // is left at the end, so each print has to happen while that row still holds its own coupon.
    EXPECT_EQ(t.seleccion, QStringLiteral("{V_MA_PUNTOS.ID}=5 and {AUX_MA_PUNTOS.ID_BARRA}=") + id +
                               QStringLiteral(" and {AUX_MA_PUNTOS.USUARIO}='ANA'"));
    // The promotion stores 'Caja1|LPT1:'; the part before the bar is the printer's name and the
    // part after it the port.
    EXPECT_EQ(t.impresoraNombre, QStringLiteral("Caja1"));
    EXPECT_EQ(t.impresoraPuerto, QStringLiteral("LPT1:"));
    // The address line is put together from the settings CALLE, NUMERO, LOCALIDAD and CPOSTAL.
    EXPECT_TRUE(t.formulas.contains(QStringLiteral("DIRECCION = 'RIVADAVIA 1234 CABA(1406)'")));
    // Its page, read back: the bar code holds the coupon's code.
    const QString png = QDir(CarpetaSalida()).filePath(QStringLiteral("cupon%1").arg(i + 1));
    QProcess r;
    r.start(ppm, {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  Impresiones().archivos[i], png});
    ASSERT_TRUE(r.waitForFinished(30000));
    // With --raw zbarimg prints the data without the name of the symbology, so the output can be
    // compared with the code directly.
    EXPECT_EQ(Lee(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), png + QStringLiteral(".png")}), codigo);
    // The last argument sends the text to standard output, and -layout keeps the page's
    // arrangement, on which the order check depends.
    const QString pagina = Lee(texto, {QStringLiteral("-layout"), Impresiones().archivos[i], QStringLiteral("-")});
    EXPECT_TRUE(qxtest::EnOrden(pagina, {QStringLiteral("FERRETERIA EL TORNILLO S.A."), QStringLiteral("RIVADAVIA 1234 CABA(1406)"),
                                         QStringLiteral("CUPON DE DESCUENTO"), QStringLiteral("10% EN SU PROXIMA COMPRA")}));
  }
  // The work row is the last coupon's.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUX_MA_PUNTOS WHERE USUARIO = 'ANA'"), QStringLiteral("1"));
  // The action row closes the run.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE TIPO_REG = 'CUPO' AND IDCOMPROBANTE = '000900000212A' AND "
                  "TIPO_ACCION = 'I' AND NUMEROASIENTO = 5 AND PERIODO = '2' AND IDCOMPLEMENTO = 0 AND USUARIO = 'ANA'"),
            QStringLiteral("1"));
}

// Each case breaks one setting, answers the first box so that the check is repeated and cancels
// the second. Cancelling must leave no coupon, no used number, no action row and no print.
TEST_P(Cupones, AMissingReportOrPrinterAsksAndCancelLeavesNothing) {
  const struct {
    const char* caso;
    const char* cambio;
    const char* texto;
    int botones;
  } casos[] = {{"report", "UPDATE V_MA_PUNTOS SET RUTA_FORMULARIO = 'NO_EXISTE'",
                "No se encuentra el formulario del cupon de descuento:", ui::vbRetryCancel},
               {"printer", "UPDATE V_MA_PUNTOS SET IMPRESORA = 'Caja9|LPT1:'",
                "La impresora configurada para el cupon de descuento no esta disponible:\nCaja9", ui::vbYesNoCancel}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    base->Ejecutar(QString::fromLatin1(c.cambio));
    // Retry first (the same failure again), then Cancel.
    const int reintenta = c.botones == ui::vbRetryCancel ? ui::vbRetry : ui::vbYes;
    puesto.operador.ResponderMsgBox(reintenta, QString::fromUtf8(c.texto)).ResponderMsgBox(ui::vbCancel, QString::fromUtf8(c.texto));
    Imprime();
    // Two boxes prove that the first answer really led to another check. It is fatal because the
    // lines below read the last box.
    ASSERT_EQ(puesto.operador.Mostradas().size(), 2u);
    EXPECT_EQ(puesto.operador.Ultima().titulo, kTitulo);
    EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbExclamation);
    EXPECT_EQ(puesto.operador.Ultima().botones, c.botones);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS"), QStringLiteral("0"));
    // The next number is still 8, so a cancelled run uses up none.
    EXPECT_EQ(Valor("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = 5"), QStringLiteral("8"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), QStringLiteral("0"));
    EXPECT_TRUE(Impresiones().trabajos.isEmpty());
    // Without this the second case would count the boxes of the first as well.
    puesto.operador.Limpiar();
    // Both columns are put back, so that the printer case is not stopped by the missing report.
    base->Ejecutar(QStringLiteral("UPDATE V_MA_PUNTOS SET RUTA_FORMULARIO = 'CUPON', IMPRESORA = 'Caja1|LPT1:'"));
  }
}

TEST_P(Cupones, NoInThePrinterDialogShowsEveryCouponOnScreenAndStoresThemAll) {
  base->Ejecutar(QStringLiteral("UPDATE V_MA_PUNTOS SET IMPRESORA = 'Caja9'"));
  // One answer is scripted for two coupons: the question comes once per run, and a second box
  // would fail the case.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Caja9"));
  int vistas = 0;
  // The handler stands in for the modal preview, so the run goes on without an operator. It holds
  // the counter by reference, which therefore has to outlive the run.
  puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject*) {
    ++vistas;
    return 0;
  });
  Imprime();
  EXPECT_EQ(vistas, 2);
  EXPECT_EQ(Impresiones().trabajos.size(), 2);
  for (const util::TrabajoInforme& t : Impresiones().trabajos) EXPECT_EQ(t.destino, util::ImpresorReportes::kDestinoPantalla);
  // Coupons shown on screen count as issued: both keep their codes and the next number moves from
  // 8 to 10.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS WHERE CODIGOBARRA IS NOT NULL"), QStringLiteral("2"));
  EXPECT_EQ(Valor("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = 5"), QStringLiteral("10"));
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE TIPO_REG = 'CUPO'"), QStringLiteral("1"));
}

// Neither lower case nor a leading blank switches the coupons on, so the setting is compared
// without trimming or folding.
TEST_P(Cupones, TheSwitchMustReadSIExactly) {
  for (const char* valor : {"si", " SI"}) {
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '%1' WHERE CLAVE = 'USA_CUPONES_DESCUENTO'")
                       .arg(QString::fromLatin1(valor)));
    // The update bypasses the cache, so the key has to be dropped on each pass or the earlier
    // value could answer.
    ModGlobal::CfgCacheInvalidar(QStringLiteral("USA_CUPONES_DESCUENTO"), QStringLiteral("DATOS"));
    Imprime();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS"), QStringLiteral("0")) << valor;
  }
  EXPECT_TRUE(Impresiones().trabajos.isEmpty());
}

// Both ends of the amount range and of the period count as inside. CUPON_HASTA itself is not
// handed out: with 100 there, a next number of 99 leaves 100 - 99 = 1 coupon and 100 leaves none.
// A numbered promotion with no coupons is not earned, while an unnumbered one (OPCION = 1) still
// is, with quantity 0.
TEST_P(Cupones, WhichPromotionAVoucherEarns) {
  const struct {
    const char* caso;
    QStringList cambios;
    bool aplica;
    int cantidad;
  } casos[] = {
      {"a line of category 15", {}, true, 2},
      {"the amount on the range's lower bound", {"UPDATE V_MA_PUNTOS_DET SET DESDE = 12100"}, true, 2},
      {"the amount on the range's upper bound", {"UPDATE V_MA_PUNTOS_DET SET HASTA = 12100"}, true, 2},
      {"the amount outside every range", {"UPDATE V_MA_PUNTOS_DET SET HASTA = 12099.99"}, false, 0},
      {"dated on the period's last day", {"UPDATE V_MA_PUNTOS SET FH_HASTA = '05/03/2026'"}, true, 2},
      {"dated on the period's first day", {"UPDATE V_MA_PUNTOS SET FH_DESDE = '05/03/2026'"}, true, 2},
      {"after the period", {"UPDATE V_MA_PUNTOS SET FH_HASTA = '04/03/2026'"}, false, 0},
      {"a promotion given up", {"UPDATE V_MA_PUNTOS SET BAJA = 1"}, false, 0},
      {"a stored blank stays part of a code", {"UPDATE V_MA_PUNTOS SET LISTA_CONDICIONES = '12, 15'"}, false, 0},
      {"an empty list", {"UPDATE V_MA_PUNTOS SET LISTA_CONDICIONES = ''"}, false, 0},
      {"the period alone", {"UPDATE V_MA_PUNTOS SET LISTA_CONDICIONES = '', SOLO_VIGENCIA = 1"}, true, 2},
      {"article codes, blanks of the line trimmed",
       {"UPDATE V_MA_PUNTOS SET CONDICION = 1, LISTA_CONDICIONES = 'x,77'"}, true, 2},
      {"numbered, cut to the numbers left", {"UPDATE V_MA_PUNTOS SET CUPON_PROXIMO = 99"}, true, 1},
      {"numbered, no number left", {"UPDATE V_MA_PUNTOS SET CUPON_PROXIMO = 100"}, false, 0},
      {"numbered with no coupons", {"UPDATE V_MA_PUNTOS_DET SET CANTIDAD = 0"}, false, 0},
      {"unnumbered with no coupons", {"UPDATE V_MA_PUNTOS_DET SET CANTIDAD = 0", "UPDATE V_MA_PUNTOS SET OPCION = 1"}, true, 0},
      {"a voucher not stored", {"DELETE FROM V_MV_CPTE"}, false, 0},
  };
  // Puts back the columns the cases change, but not the voucher itself. The case that deletes the
  // voucher therefore has to stay last.
  const QStringList inicial = {"UPDATE V_MA_PUNTOS SET BAJA = 0, FH_DESDE = '01/03/2026', FH_HASTA = '31/03/2026', CONDICION = 0, "
                               "LISTA_CONDICIONES = '12,15', SOLO_VIGENCIA = 0, OPCION = 2, CUPON_PROXIMO = 8, CUPON_HASTA = 100",
                               "UPDATE V_MA_PUNTOS_DET SET DESDE = 1000, HASTA = 50000, CANTIDAD = 2"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The reset runs first and the case's own changes after it, so the changes win and do not pile
    // up from case to case.
    for (const QString& s : inicial + c.cambios) base->Ejecutar(s);
    ModPuntos::Promocion p;
    EXPECT_EQ(ModPuntos::ObtienePromocion(QStringLiteral("FC"), kId, p), c.aplica);
    if (c.aplica) {
      EXPECT_EQ(p.cantidad, c.cantidad);
      EXPECT_EQ(p.id, 5);
      EXPECT_EQ(p.formulario, QStringLiteral("CUPON"));
      EXPECT_EQ(p.impresora, QStringLiteral("Caja1|LPT1:"));
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// Id, branch and control number are written one after another and padded with zeros on the left to
// 13 digits: 57, 3 and 42 give 57342 and then 0000000057342. The last example has 7 + 1 + 6 = 14
// digits and is kept whole, not cut.
TEST(CodigoCupon, ThirteenDigitsOrTheWholeString) {
  EXPECT_EQ(ModPuntos::CodigoCupon(57, 3, 42), QStringLiteral("0000000057342"));
  EXPECT_EQ(ModPuntos::CodigoCupon(12345, 9, 12345), QStringLiteral("0012345912345"));
  EXPECT_EQ(ModPuntos::CodigoCupon(1234567, 9, 123456), QStringLiteral("12345679123456"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Cupones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
