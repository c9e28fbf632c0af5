// The Z close in the program as the counter user runs it on the demo company, on both engines:
// MOSTRADOR (not under blind close) at box 1, the operating date 15/06/2026 taken from the menu,
// a voucher to 1004 loaded with no lines, the window "CIERRE Z" opened from the voucher window's
// menu "Operaciones", an X close shown on screen, then the Z close printed on the ticket printer
// (a PDF file read back with pdftotext). The box's row is closed with its closing time and
// totals before the program says it is finished, and after a restart the voucher window refuses
// that date; a close row the database refuses to close is told, nothing is printed as closed and
// the program goes on.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

#include "Caja.h"
#include "ProgramaCaja.h"
#include "cash/widgets/FrmFhOperativa.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "platform/util/Estado.h"
#include "printing/impresor_base.h"
#include "printing/widgets/MotorInformesQt.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

#include "platform/vb/Error.h"
#include "support/MenuDeVentana.h"

namespace {

using qxtest::Motor;

// The renderer of the run with each print it was handed kept (the report, its formulas, its
// destination), so that a case knows what a print on screen showed.
class MotorRegistro : public util::MotorInformes {
 public:
  explicit MotorRegistro(std::shared_ptr<util::MotorInformes> real) : real_(std::move(real)) {}
  void Imprime(const util::TrabajoInforme& t) override {
    trabajos.push_back(t);
    // A printer that fails on the Z report (out of paper, gone), for the cases that need it.
    if (fallaZ && t.archivo.contains(QLatin1String("CZ80MM"), Qt::CaseInsensitive))
      throw vb::VbError(20599, QStringLiteral("La impresora no responde"));
    real_->Imprime(t);
  }
  bool fallaZ = false;
  QList<util::ImpresoraInstalada> ImpresorasDelSistema() const override { return real_->ImpresorasDelSistema(); }
  std::vector<util::TrabajoInforme> trabajos;

 private:
  std::shared_ptr<util::MotorInformes> real_;
};

// The day of box 1: an invoice paid in cash, a collection by debit card, a cash withdrawal and a
// proforma, as their journal lines are stored.
QStringList DiaCaja1() {
  const cajatest::Linea lineas[] = {
      {"FC", "1001", "D", 1210, 1, nullptr, "   1", "15/06/2026", "Ventas", 1210, 210},
      {"FC", "1.1.01", "D", 1210, 2, nullptr, "   1"},
      {"CBCT", "1.1.06", "D", 400, 1, nullptr, "   1"},
      {"EGR", "1.1.01", "H", 150, 1, nullptr, "   1"},
      {"EGR", "5.3341", "D", 150, 2, nullptr, "   1"},
      {"FP", "1001", "D", 300, 1, nullptr, "   1"},
  };
  QStringList filas;
  int numero = 1;
  for (const cajatest::Linea& l : lineas) filas << cajatest::Inserta(l, numero++);
  return filas;
}

const char* const kColumnasCierre[] = {"FechaOperativa", "Usuario",       "Unegocio",     "IdCaja",
                                       "FechaApertura",  "FECHACIERRE",   "TotalVenta",   "TotalProforma",
                                       "TotalCob",       "TotalCobP",     "TotalOtrosIngresos", "TotalGastos",
                                       "TotalTarjetas",  "TotalEfectivo", "TotalEfectivoInformado", "TotalOtros",
                                       "CambioInicial",  "CambioFinal",   "DifCaja"};

class CierreZPrograma : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const QString& f : DiaCaja1()) base->Ejecutar(f);
    // The report files in the program's folder, as the installation puts them.
    const QDir fuente(qxtest::CarpetaInformes());
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n));
  }
  // The program started by the counter user with a voucher to 1004 loaded and no line; the
  // ticket printer prints into `pdf`, and every print is kept.
  void ArrancaConComprobante() {
    ASSERT_NO_FATAL_FAILURE(Arranca());
    util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
    ASSERT_TRUE(impresor.Motor()) << "the program registers its report renderer";
    motor = std::make_shared<MotorRegistro>(std::make_shared<printing::MotorInformesQt>());
    impresor.FijaMotor(motor);
    pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("cierre_z.pdf"));
    impresor.FijaImpresoras({{QStringLiteral("TICKET 80MM"), QStringLiteral("USB001"), pdf}});
    impresor.SetImpresoraNombre(QStringLiteral("TICKET 80MM"));
    login = Db().gUsuario;
    ASSERT_NO_FATAL_FAILURE(FechaOperativa(QStringLiteral("15/06/2026")));
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
    ASSERT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("1004")) << Mensajes();
    puesto.operador.Limpiar();
  }

  void FechaOperativa(const QString& fecha) { cajatest::FechaOperativaPorMenu(*w, puesto.operador, fecha); }

  // "Operaciones", "Cierre Z" picked in the voucher window's menu; in the window "CIERRE Z" the operator ticks "Mostrar resultado
  // por Pantalla", presses the X button (its report shown on screen and closed), unticks the box
  // and presses "GENERAR CIERRE ( Z )". `trasX` runs between the two closes.
  void CierreXyZ(const std::function<void()>& trasX = {}) {
    puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject*) {
      ++vistas;
      return 0;
    });
    puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&](QObject* v) {
      ventana = dynamic_cast<cash::frmCierreZVentas*>(v);
      if (!ventana) return 0;
      ventana->show();
      QApplication::setActiveWindow(ventana);
      ventana->chkPorPantalla->setFocus();
      qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      ventana->cmdCierreX->setFocus();
      qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      if (trasX) trasX();
      ventana->chkPorPantalla->setFocus();
      qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      ventana->CmdImprimir->setFocus();
      qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      zVisible = ventana->isVisible();
      zHabilitado = ventana->CmdImprimir->isEnabled();
      ventana = nullptr;
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(qxtest::MenuDe(*w, "MnuOperaciones")->isEnabled() && qxtest::ItemMenu(*w, "mnuCierreZ")->isEnabled());
    qxtest::ItemMenu(*w, "mnuCierreZ")->trigger();
    QApplication::processEvents();
  }

  // The "ENCABEZADO" formula of print `i`.
  QString Encabezado(std::size_t i) const {
    if (!motor || i >= motor->trabajos.size()) return QString();
    for (const QString& f : motor->trabajos[i].formulas)
      if (f.startsWith(QLatin1String("ENCABEZADO"))) return f;
    return QString();
  }
  QString Columna(long id, const char* columna) const {
    return Texto(QStringLiteral("SELECT %1 FROM V_MV_CIERRECAJA WHERE IdCierre = %2").arg(QLatin1String(columna)).arg(id));
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  std::shared_ptr<MotorRegistro> motor;
  QString pdf, login;
  int vistas = 0;
  cash::frmCierreZVentas* ventana = nullptr;
  bool zVisible = true, zHabilitado = false;
};

TEST_P(CierreZPrograma, TheZCloseStoresTheBoxRowWithItsTotalsAndTheDateIsRefusedAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConComprobante());
  ui::TerminacionDePrueba fin(false);  // the program's end is counted, the case goes on
  long idX = -1;
  QString cierreX;
  ASSERT_NO_FATAL_FAILURE(CierreXyZ([&] {
    // The X close opened the box's row of the day (the next number of the table) and closed nothing.
    idX = Cuenta("SELECT IdCierre FROM V_MV_CIERRECAJA WHERE IdCaja = '   1' AND FechaOperativa = '15/06/2026'");
    cierreX = Columna(idX, "FECHACIERRE");
  }));
  EXPECT_EQ(vistas, 1) << "the X close was shown on screen";
  EXPECT_EQ(idX, 3342);
  EXPECT_TRUE(cierreX.isEmpty()) << "an X close of a cashier not under blind close closes nothing";

  // The Z close: the same row (one row per box and date), closed and committed before the end.
  ASSERT_EQ(fin.Veces(), 1) << Mensajes();
  EXPECT_FALSE(zVisible);
  EXPECT_EQ(ModGlobal::Estado().HayDbDllPrincipal() && Db().gCnn.State() == ado::adStateOpen ? Db().gCnn.TransactionDepth() : 0, 0);
  const auto temporales = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal);
  ASSERT_FALSE(temporales.empty());
  EXPECT_EQ(temporales.back().prompt, QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"));
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE IdCaja = '   1'"), 1);
  EXPECT_FALSE(Columna(3342, "FECHACIERRE").isEmpty());
  EXPECT_EQ(Columna(3342, "Usuario"), login.trimmed()) << "closed by the connection's login";
  // The row has every column the demo's closed row 3341 has.
  for (const char* c : kColumnasCierre) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Columna(3342, c).isEmpty(), Columna(3341, c).isEmpty());
  }
  // The totals of the day of box 1: the sales book (1210), the proformas (300), the card
  // collection (400: a collection and a card payment), the withdrawal (150) out of the cash
  // account's 1210; no declared cash nor opening change, so the difference is minus the cash
  // expected (1210 - 150, the withdrawal counted once).
  const struct {
    const char* columna;
    double valor;
  } totales[] = {{"TotalVenta", 1210},   {"TotalProforma", 300},       {"TotalCob", 400},    {"TotalCobP", 0},
                 {"TotalOtrosIngresos", 0}, {"TotalGastos", 150},     {"TotalTarjetas", 400}, {"TotalEfectivo", 1060},
                 {"TotalEfectivoInformado", 0}, {"TotalOtros", 0},    {"CambioInicial", 0}, {"CambioFinal", 0},
                 {"DifCaja", -1060}};
  for (const auto& t : totales) {
    SCOPED_TRACE(t.columna);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT %1 FROM V_MV_CIERRECAJA WHERE IdCierre = 3342").arg(QLatin1String(t.columna))),
                     t.valor);
  }
  // The day row is shared by every box: a Z close of a cashier not under blind close leaves it.
  EXPECT_NE(Texto("SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'"), QStringLiteral("1"));

  // Both closes show the number of the box's row of the day; the Z report printed on the ticket
  // printer says so, with the totals stored.
  ASSERT_EQ(motor->trabajos.size(), 2u);
  EXPECT_EQ(motor->trabajos[0].destino, util::ImpresorReportes::kDestinoPantalla);
  EXPECT_EQ(Encabezado(0), QStringLiteral("ENCABEZADO = 'CIERRE NRO: 3342'"));
  EXPECT_EQ(motor->trabajos[1].destino, util::ImpresorReportes::kDestinoImpresora);
  EXPECT_EQ(Encabezado(1), QStringLiteral("ENCABEZADO = 'CIERRE NRO: 3342'"));
  ASSERT_TRUE(QFile::exists(pdf));
  {
    QX_TEXTO_PDF(texto, pdf);
    EXPECT_TRUE(qxtest::EnOrden(texto, {QStringLiteral("CIERRE Z"), QStringLiteral("CIERRE NRO: 3342"),
                                        QStringLiteral("1 CAJA 1"), QStringLiteral("15/06/2026"),
                                        QStringLiteral("EFECTIVO COBRADO"), QStringLiteral("1060"),
                                        QStringLiteral("EGRESOS"), QStringLiteral("150"), QStringLiteral("SALDO FINAL"),
                                        QStringLiteral("-1060")}));
  }

  // After a restart the day offered is told closed for box 1 at once, before a voucher is typed
  // on it; its date is refused in the date box (typed, then Enter), and the next day is taken.
  puesto.operador.Limpiar();
  qxtest::CierraProgramaDemo(w);
  app::RegistraServicios();
  w = qxtest::IniciaProgramaDemo(*base);
  ASSERT_TRUE(w) << Mensajes();
  // (The day offered is the database server's: PostgreSQL's is its own clock's, not the day closed.)
  EXPECT_EQ(puesto.operador.Mensajes().contains(QStringLiteral("La caja 1 se encuentra cerrada para la fecha 15/06/2026")),
            w->TextoCampo(QStringLiteral("FECHA")) == QLatin1String("15/06/2026"))
      << Mensajes() << " " << w->TextoCampo(QStringLiteral("FECHA")).toStdString();
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
  puesto.operador.Limpiar();
  const struct {
    const char* fecha;
    bool rechazada;
  } fechas[] = {{"15/06/2026", true}, {"16/06/2026", false}};
  for (const auto& f : fechas) {
    SCOPED_TRACE(f.fecha);
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("FECHA"));
    ASSERT_TRUE(caja);
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    qxtest::Teclea(QString::fromLatin1(f.fecha));
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    const bool dicho = puesto.operador.Mensajes().join(QLatin1Char('|')).contains(
        QStringLiteral("La caja 1 se encuentra cerrada para la fecha ") + QString::fromLatin1(f.fecha));
    EXPECT_EQ(dicho, f.rechazada) << Mensajes();
    EXPECT_EQ(w->Comprobante.ErrorValidacion, f.rechazada) << Mensajes();
    puesto.operador.Limpiar();
  }
}

TEST_P(CierreZPrograma, AZCloseTheDatabaseRefusesToStoreIsToldAndTheProgramGoesOn) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConComprobante());
  // The database refuses to close a box's row from here on (the demo's closed row stays).
  if (GetParam() == Motor::PostgreSQL) {
    base->Ejecutar(QStringLiteral("ALTER TABLE V_MV_CIERRECAJA ADD CONSTRAINT CK_SIN_CIERRE CHECK (FECHACIERRE IS NULL) NOT VALID"));
  } else {
    base->Ejecutar(QStringLiteral("CREATE TRIGGER TR_SIN_CIERRE BEFORE UPDATE ON V_MV_CIERRECAJA WHEN NEW.FECHACIERRE IS NOT NULL "
                                  "BEGIN SELECT RAISE(ABORT, 'cierre rechazado'); END"));
  }
  ui::TerminacionDePrueba fin(false);
  ASSERT_NO_FATAL_FAILURE(CierreXyZ());
  EXPECT_EQ(fin.Veces(), 0) << "the program was not ended";
  EXPECT_TRUE(zVisible) << "the window stays for another try";
  EXPECT_TRUE(zHabilitado);
  const QStringList mensajes = puesto.operador.Mensajes();
  EXPECT_TRUE(mensajes.contains(QStringLiteral("No se pudo realizar el cierre Z. Revise el aviso anterior y vuelva a intentarlo.")))
      << Mensajes();
  EXPECT_FALSE(mensajes.contains(QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"))) << Mensajes();
  EXPECT_GE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 2u) << "the database's refusal, then the close's";
  // The row as the X close left it: open, no totals; no Z report was printed.
  EXPECT_TRUE(Columna(3342, "FECHACIERRE").isEmpty());
  EXPECT_TRUE(Columna(3342, "TotalVenta").isEmpty());
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  ASSERT_EQ(motor->trabajos.size(), 1u) << "only the X close";
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(voucher::ServiciosValidacion::Actual().EstadoCaja(QStringLiteral("1"), QStringLiteral("15/06/2026")),
            QStringLiteral("Abierto"));
}

// The printer fails on the Z report after the box's row was stored: the operator is told that the
// close was stored and its summary not printed, never that the close failed; the row stays closed
// and the close goes on to its end.
TEST_P(CierreZPrograma, AZCloseWhoseSummaryCannotBePrintedIsStillTheCloseItWas) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConComprobante());
  motor->fallaZ = true;
  ui::TerminacionDePrueba fin(false);
  ASSERT_NO_FATAL_FAILURE(CierreXyZ());
  const QStringList mensajes = puesto.operador.Mensajes();
  EXPECT_TRUE(mensajes.join(QLatin1Char('|')).contains(QLatin1String("La impresora no responde"))) << Mensajes();
  EXPECT_TRUE(mensajes.contains(
      QStringLiteral("El cierre de la caja quedo grabado, pero su resumen no se pudo imprimir. Revise el aviso anterior.")))
      << Mensajes();
  EXPECT_FALSE(mensajes.contains(QStringLiteral("No se pudo realizar el cierre Z. Revise el aviso anterior y vuelva a intentarlo.")))
      << Mensajes();
  EXPECT_FALSE(Columna(3342, "FECHACIERRE").isEmpty());
  EXPECT_EQ(voucher::ServiciosValidacion::Actual().EstadoCaja(QStringLiteral("1"), QStringLiteral("15/06/2026")),
            QStringLiteral("Cerrado"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreZPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
