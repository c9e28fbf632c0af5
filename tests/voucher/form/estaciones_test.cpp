// Numbering under several workstations. The numbers a save draws from what is stored (the
// voucher's, its receipt's, its journal entries', its consumption voucher's) are not reserved:
// saves of other workstations meet at the unique keys, the voucher identity and receipt in
// V_MV_CPTE and the guard rows of the entry and "PE" numbers in MV_NUMEROS_TOMADOS, and the later
// save is told of a collision, renumbered and sent again.
//  - the guard's reading of the sentences and its rows, on both engines;
//  - a save whose entry number another workstation took first, on both engines;
//  - eight processes saving 25 demo invoices each at once on PostgreSQL: every voucher whole,
//    the numbers consecutive, the book counter past the highest, no entry or "PE" number shared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <map>
#include <set>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "app/lib/ServiciosMaestros.h"
#include "support/Base.h"
#include "support/DialogoTotalesFalso.h"
#include "support/Puesto.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/StockInsumosFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/ServiciosComprobante.h"
#include "voucher/form/ServiciosGrabacion.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;
using voucher::guardas::NumeroTomado;
using voucher::guardas::NumerosTomados;
using voucher::guardas::SentenciasGuarda;

const QString kFF = QString(QChar(0xFF));
// The day the workstations save on: after the demo company's last invoice.
const QDate kFecha(2026, 3, 16);

// The workstation of a case, its clock standing on that day.
app::PuestoAislado::Opciones DelDia() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(kFecha, QTime(10, 30, 0));
  return o;
}

QStringList Claves(const std::vector<NumeroTomado>& n) {
  QStringList c;
  for (const NumeroTomado& t : n) c << t.clase + QLatin1Char(':') + t.clave;
  return c;
}

// ---- what the guard reads of the sentences -------------------------------------------------

TEST(GuardaNumeracion, ReadsEveryEntryAndConsumptionNumberOfTheSentencesOnce) {
  const QString linea = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (Fecha, Mes_Operativo, [NUMERO ASIENTO], Cuenta, Periodo, TC, Tipo_Reg, Detalle) "
      "VALUES ('15/01/2024', '%1', %2, '1.1.1', '2024', 'FC', %3, %4)");
  const QString stock = QStringLiteral(
      "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, Descripcion) VALUES (%1, %2, 1, 'KIT (2, 3)')");
  struct Caso {
    const char* nombre;
    QStringList sentencias;
    QStringList claves;
  };
  const std::vector<Caso> casos = {
      {"many lines of one entry count once",
       {linea.arg("1", "5", "'VTAS'", "'uno'"), linea.arg("1", "5", "'VTAS'", "'dos'") + QStringLiteral("\r") +
                                                    linea.arg("1", "5", "'VTAS'", "'tres'")},
       {"AS:1|2024|VTAS|5"}},
      {"entries of other registers, months or numbers are apart",
       {linea.arg("1", "5", "'VTAS'", "'a'"), linea.arg("1", "5", "'CAJA'", "'b'"), linea.arg("2", "5", "'VTAS'", "'c'"),
        linea.arg("1", "6", "'VTAS'", "'d'")},
       {"AS:1|2024|CAJA|5", "AS:1|2024|VTAS|5", "AS:1|2024|VTAS|6", "AS:2|2024|VTAS|5"}},
      {"the empty register and its ÿRS form are one; blanks and case do not count",
       {linea.arg("3", "9", "'    '", "'a'"), linea.arg("3", "9", "'" + kFF + "RS'", "'b'"),
        linea.arg("3", "9", "''", "'c'"), linea.arg("3", "7", "'vtas '", "'d'")},
       {"AS:3|2024|VTAS|7", "AS:3|2024||9"}},
      {"texts holding commas, parentheses, quotes and keywords are read as texts",
       {linea.arg("1", "8", "'VTAS'", "'Cob.FC (1, 2) O''Neill, VALUES (x) INSERT INTO MV_ASIENTOS'")},
       {"AS:1|2024|VTAS|8"}},
      {"the consumption voucher's stock rows; the voucher's own stock rows are not guarded",
       {stock.arg("'PE  '", "'000100000004X'"), stock.arg("'PE'", "'000100000004X'"),
        stock.arg("'FC  '", "'000100000123A'")},
       {"CPTE:PE  000100000004X"}},
      {"rows of several VALUES lists, a marked table name and comments",
       {QStringLiteral("-- journal\r\nINSERT INTO [@Admin_MV_ASIENTOS] (MES_OPERATIVO, PERIODO, TIPO_REG, [Numero Asiento]) "
                       "VALUES (4, 2024, 'STK', 11), (4, 2024, 'STK', 12) /* two */")},
       {"AS:4|2024|STK|11", "AS:4|2024|STK|12"}},
      {"no number where it is not a literal, nor in other tables or statements",
       {QStringLiteral("INSERT INTO MV_ASIENTOS (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES (1, 2024, "
                       "'VTAS', NULL)"),
        QStringLiteral("INSERT INTO MV_ASIENTOS (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) SELECT 1, 2024, "
                       "'VTAS', 3"),
        QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES (1, "
                       "2024, 'VTAS', 3)"),
        QStringLiteral("UPDATE MV_ASIENTOS SET [NUMERO ASIENTO] = 3 WHERE MES_OPERATIVO = 1"), QString()},
       {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Claves(NumerosTomados(c.sentencias)).join(QLatin1Char(' ')).toStdString(),
              c.claves.join(QLatin1Char(' ')).toStdString())
        << c.nombre;
  }
}

// ---- the guard's rows on the engines -------------------------------------------------------

class GuardaEnMotor : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(Db());
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // The sentences as the save sends them: one script in a transaction, then the commit; the
  // native number of the first failure (0 when it committed).
  int Envia(const QStringList& sentencias) {
    QString script = QStringLiteral("BEGIN TRANSACTION \r") + sentencias.join(QStringLiteral("\r")) + QStringLiteral("\r");
    long filas = 0;
    const data::SinMensajesDb silencio(Db());
    Db().EjecutaConsultaSQL(script, filas);
    int nativo = 0;
    if (Db().gCnn.Errors().Count() > 0) nativo = Db().gCnn.Errors().Item(0).NativeError();
    Db().gCnn.Errors().Clear();
    QString fin = nativo ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("COMMIT TRANSACTION");
    Db().EjecutaConsultaSQL(fin, filas);
    Db().gCnn.Errors().Clear();
    return nativo;
  }
  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }
  // A save of voucher `id` that writes the lines of entry `asiento` (month 1, 2024, register
  // `registro`) and the stock rows of consumption voucher `pe`.
  QStringList Guardada(const QString& id, int asiento, const QString& registro, const QString& pe) const {
    QStringList s;
    for (int linea = 1; linea <= 3; ++linea) {
      s << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, MES_OPERATIVO, "
                          "PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES ('1.1.1', 'FC', '") +
               id.mid(0, 4) + QStringLiteral("', '") + id.mid(4, 8) + QStringLiteral("', 'A', ") +
               QString::number(linea) + QStringLiteral(", '1', '2024', ") + Db().SQLValue(vb::Variant(registro)) +
               QStringLiteral(", ") + QString::number(asiento) + QStringLiteral(")");
    }
    if (!pe.isEmpty()) {
      s << QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, "
                          "TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('PE  ', '") +
               pe + QStringLiteral("', 0, 1, '4', -1, 'FC', '") + id + QStringLiteral("')");
    }
    const QStringList guarda = SentenciasGuarda(NumerosTomados(s), QStringLiteral("FC"), id, Db());
    return guarda + s;
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  qxtest::Puesto puesto;
};

TEST_P(GuardaEnMotor, ASecondVoucherTakingATakenNumberFailsAsADuplicateKey) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'AS' AND MES_OPERATIVO = 1 AND "
                                  "PERIODO = 2024 AND TIPO_REG = 'VTAS' AND [NUMERO ASIENTO] = 5 AND "
                                  "CPTE_ORIGEN = '000100000001A'")),
            1);
  struct Caso {
    const char* nombre;
    int asiento;
    const char* registro;
    const char* pe;
    int nativo;
  };
  for (const Caso& c : std::vector<Caso>{{"the same entry number", 5, "VTAS", "000100000002X", ado::native::kDuplicateKey},
                                         {"the same consumption voucher", 6, "VTAS", "000100000001X", ado::native::kDuplicateKey},
                                         {"the number in another register", 5, "CAJA", "", 0},
                                         {"the next numbers", 6, "VTAS", "000100000002X", 0}}) {
    EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000009A"), c.asiento, QString::fromLatin1(c.registro),
                             QString::fromLatin1(c.pe))),
              c.nativo)
        << c.nombre;
  }
  // A refused voucher left nothing: its lines went with the rollback.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE [NUMERO ASIENTO] = 5 AND TIPO_REG = 'VTAS'")), 3);
}

TEST_P(GuardaEnMotor, TheEmptyRegisterAndItsOtherFormGuardOneNumber) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 3, kFF + QStringLiteral("RS"), QString())), 0);
  EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000002A"), 3, QStringLiteral("    "), QString())),
            ado::native::kDuplicateKey);
}

TEST_P(GuardaEnMotor, ANumberNoLongerInUseCanBeTakenAgain) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  // The voucher's entry and consumption rows deleted since (the voucher changed or removed).
  base->Ejecutar(QStringLiteral("DELETE FROM MV_ASIENTOS"));
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_STOCK"));
  EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000002A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CPTE_ORIGEN = '000100000002A'")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS")), 2);
}

TEST_P(GuardaEnMotor, ASaveWithoutEntriesOrConsumptionWritesNoGuard) {
  EXPECT_TRUE(SentenciasGuarda({}, QStringLiteral("RM"), QStringLiteral("000100000001R"), Db()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, GuardaEnMotor, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- one workstation -----------------------------------------------------------------------

// The voucher window of one workstation on the demo company (the session's main object already
// open on the database), where invoices of customer 2101 paid in cash are typed by hand and saved
// with the bar's GRABAR, pressed again whenever the save was told of a numbering collision.
class Estacion {
 public:
  // What one invoice came to.
  struct Resultado {
    bool grabado = false;
    QString id, recibo;  // the voucher and its receipt as committed
    int colisiones = 0;  // the saves told of a collision before it was stored
    QString motivo;      // why it was not stored
  };

  explicit Estacion(ui::OperadorGuionado& operador) : operador_(operador) {
    operador_.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.contains(QLatin1String("Cambie Automaticamente el Numero"), Qt::CaseInsensitive)) return int(ui::vbYes);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    // The save and the master-data readers as the program registers them at start-up.
    voucher::ServiciosComprobante::Actual().grabacion = std::make_shared<voucher::GrabacionVentana>();
    app::RegistraServiciosMaestros();
    voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
    e.DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    e.TituloClientes = QStringLiteral("1.3");
    e.UnidadNegocioActual = QStringLiteral("   1");
    w = std::make_unique<voucher::FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    w->CmbTC->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    w->BusquedaCodigo2->DeshabilitarBCTodos = true;
  }

  // An invoice typed as the operator types it: the customer, cash, two articles and the kit made
  // of two inputs (its consumption is an internal "PE" voucher), and the cash payment as the
  // totals dialog leaves it accepted.
  void EscribeFactura() {
    w->PoneCampo(QStringLiteral("Fecha"), kFecha.toString(QStringLiteral("dd/MM/yyyy")));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(w->TxtEdit),
                                  &w->EditorDe(w->txtEdit2), &w->EditorDe(w->txtEdit3), w->obj(), QStringLiteral("FC"),
                                  w->MSFlexGrid4);
    QLineEdit* cuenta = w->TXTFIELDS[0];
    cuenta->setFocus();
    QApplication::processEvents();
    cuenta->clear();
    Teclea(QStringLiteral("2101"));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));  // cash
    w->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    w->VistaMSFlexGrid2->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
    for (const char* l : {"1", "2", "100", "30", "1", "4500", "3", "1", "3000"}) Teclea(QString::fromLatin1(l));
    voucher::clsTotales& t = w->Totales();
    qxtest::TotalesAl21(t, vb::Currency(7700));
    t.mTienePagos = true;
    t.mTotalCobrado = t.mTotal;
    t.mTotalDebitos = t.mTotal;
    ui::FlexGrid& pagos = t.FrmMvVTotales().GrillaMediosPago();
    pagos.SetCols(18);
    pagos.SetRows(2);
    pagos.SetTextMatrix(1, 0, QStringLiteral("EF"));
    pagos.SetTextMatrix(1, 7, QStringLiteral("9317"));
  }

  // GRABAR, again after each collision (renumbered as the save command does), until the voucher
  // is stored or a save fails otherwise; at most `intentos` presses.
  Resultado Graba(int intentos = 60) {
    Resultado r;
    for (int i = 0; i < intentos; ++i) {
      operador_.Limpiar();
      const QString antes = w->Grabacion.IdComprobanteGrabado;
      QString tag = QStringLiteral("GRABAR");
      w->UtilTql1_click(tag);
      QApplication::processEvents();
      const QString grabado = w->Grabacion.IdComprobanteGrabado;
      if (!grabado.isEmpty() && grabado != antes) {
        r.grabado = true;
        r.id = grabado;
        r.recibo = w->Grabacion.Asiento.IdComprobanteRecibo;
        return r;
      }
      const bool avisado = operador_.Mensajes().join(QLatin1Char('|')).contains(QLatin1String("numeracion duplicada"),
                                                                                 Qt::CaseInsensitive);
      if (w->Grabacion.ColisionNumeracion) {
        // The save command of this window leaves the renumbering to its caller.
        w->AsignarNumeroComprobante(true);
      } else if (!avisado) {
        for (const auto& c : operador_.Mostradas()) r.motivo += c.titulo + QStringLiteral(": ") + c.prompt + QStringLiteral(" | ");
        if (r.motivo.isEmpty()) r.motivo = QStringLiteral("not stored, no message");
        return r;
      }
      ++r.colisiones;
    }
    r.motivo = QStringLiteral("still colliding after %1 presses").arg(intentos);
    return r;
  }

  std::unique_ptr<voucher::FrmMvVentas> w;

 private:
  static void Tecla(QWidget* destino, int tecla, const QString& texto) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  }
  // The text typed into the widget with the focus, then Enter.
  static void Teclea(const QString& texto) {
    for (QChar c : texto) Tecla(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
    Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
  }

  ui::OperadorGuionado& operador_;
  qxtest::RegistraDialogoFalso dialogos_;
  qxtest::RegistraStockInsumos stock_;
};

// A database of the demo company on either engine, with the account customer box left open and
// its point of sale 0001 for invoices on paper (not kept for electronic vouchers), operating
// dates in 2026 and the kit priced.
std::unique_ptr<qxtest::BaseTemporal> BaseDemo(qxtest::Motor motor, QString* motivo, bool* sinServidor) {
  qxtest::DefinicionBase d;
  d.demo = true;
  d.filas = {QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'ModificaCuentaEnFacturador', 'SI', '', 0)"),
             QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PV_EFACTURA'"),
             QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2026', '', 0)"),
             QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2026', '', 0)"),
             // The kit made of two inputs, priced in list 1.
             QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, "
                            "Exento, Impuestos, ConIva, TasaIVA) VALUES ('                       30', '   1', 'V', 4500, "
                            "'1', 0, 0, 0, 21)"),
             QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES ('   1', "
                            "'                       30', 'V', 4500)")};
  return qxtest::BaseTemporal::Crear(motor, d, motivo, sinServidor);
}

// ---- a collision in one workstation --------------------------------------------------------

class EstacionDemo : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    base = BaseDemo(GetParam(), &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    estacion = std::make_unique<Estacion>(puesto.operador);
  }
  void TearDown() override {
    estacion.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }

  qxtest::Puesto puesto{DelDia()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<Estacion> estacion;
};

// Another workstation stores an entry under the number this save drew, between the draw and the
// script: the save is told of a collision and keeps nothing; pressed again, it draws the numbers
// afresh and stores the voucher whole, with its own entry number.
TEST_P(EstacionDemo, AnEntryNumberTakenMeanwhileIsACollisionAndTheNextPressStoresTheVoucher) {
  estacion->EscribeFactura();
  qxtest::ServiciosGrabacionFalsos servicios;
  std::vector<NumeroTomado> tomados;
  int scripts = 0;
  servicios.alPunto = [&](const QString& punto, QStringList& lista) {
    if (punto != QLatin1String("antes del script") || scripts++ > 0) return;
    tomados = NumerosTomados(lista);
    for (const NumeroTomado& t : tomados) {
      if (t.clase != QLatin1String("AS") || t.tipoReg != QLatin1String("VTAS")) continue;
      QStringList otra = {QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, "
                                         "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES ('1.1.3.01', 'FC', "
                                         "'0009', '00000001', 'A', 1, ") +
                          QString::number(t.mes) + QStringLiteral(", ") + QString::number(t.periodo) +
                          QStringLiteral(", 'VTAS', ") + QString::number(t.asiento) + QStringLiteral(")")};
      for (const QString& s : SentenciasGuarda(NumerosTomados(otra), QStringLiteral("FC"), QStringLiteral("000900000001A"),
                                               ModGlobal::Estado().DbDllPrincipal())) {
        otra << s;
      }
      for (const QString& s : otra) base->Ejecutar(s);
    }
  };
  const Estacion::Resultado r = estacion->Graba();
  ASSERT_TRUE(r.grabado) << r.motivo.toStdString();
  EXPECT_EQ(r.colisiones, 1);
  ASSERT_FALSE(tomados.empty());
  // One voucher, its receipt and one entry of each register, none under the other's number.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + r.id +
                   QStringLiteral("'")),
            1);
  EXPECT_EQ(r.recibo.size(), 13);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '") + r.recibo +
                   QStringLiteral("'")),
            1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TIPO_REG = 'VTAS' AND [NUMERO ASIENTO] IN "
                                  "(SELECT [NUMERO ASIENTO] FROM MV_ASIENTOS WHERE SUCURSAL = '0009') AND SUCURSAL <> '0009'")),
            0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CPTE_ORIGEN = '") + r.id +
                   QStringLiteral("'")),
            static_cast<long>(tomados.size()));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'CPTE'")), 1)
      << "the kit's consumption voucher is guarded";
}

INSTANTIATE_TEST_SUITE_P(Motores, EstacionDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
