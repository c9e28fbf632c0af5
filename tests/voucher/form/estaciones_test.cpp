// Numbering under several workstations. The numbers a save draws from what is stored (the
// voucher's, its receipt's, its journal entries', its consumption voucher's) are not reserved:
// saves of other workstations meet at the unique keys, the voucher identity and receipt in
// V_MV_CPTE and the guard rows of the entry and "PE" numbers in MV_NUMEROS_TOMADOS, and the later
// save is told of a collision, renumbered and sent again.
//  - the guard's reading of the sentences and its rows, on both engines;
//  - saves whose entry number another workstation took first, once or six times in a row, on
//    both engines;
//  - eight processes saving 25 demo invoices each at once on PostgreSQL, each typing its invoice
//    and pressing F2 (again when told the number is taken): every voucher whole, the numbers
//    consecutive, the book counter past the highest, no entry or "PE" number shared; four such
//    processes on one SQLite file, whose saves wait for each other's transactions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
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
#include "voucher/form/EstacionesDemo.h"
#include "support/DialogoTotalesFalso.h"
#include "support/LecturaNumeros.h"
#include "support/Puesto.h"
#include "support/ServiciosComprobanteFalso.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/StockDelPrograma.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;
using voucher::guardas::NumeroTomado;
using qxtest::NumerosTomados;
using voucher::guardas::SentenciasGuarda;

const QString kFF = QString(QChar(0xFF));
using qxtest::estaciones::kContado;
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
        stock.arg("' pe '", "'000100000005X'").toLower(), stock.arg("'FC  '", "'000100000123A'")},
       {"CPTE:PE  000100000004X", "CPTE:PE  000100000005X"}},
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
// open on the database), where invoices of customer 2101 paid in cash are typed by hand and saved,
// again whenever the save was told the number was taken.
class Estacion {
 public:
  // What one invoice came to.
  struct Resultado {
    bool grabado = false;
    QString id, recibo;  // the voucher and its receipt as committed
    int colisiones = 0;   // the saves told of a collision before it was stored
    int pulsaciones = 0;  // the presses of F2 it took
    QString motivo;       // why it was not stored
    QStringList avisos;   // what the operator was told by the presses that stored nothing
  };

  explicit Estacion(ui::OperadorGuionado& operador) : operador_(operador) {
    operador_.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.contains(QLatin1String("Cambie Automaticamente el Numero"), Qt::CaseInsensitive)) return int(ui::vbYes);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    // The master-data readers as the program registers them at start-up.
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
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    w->resize(1200, 800);
  }

  // An invoice typed as the operator types it: the customer, cash (or 30 days' account), two
  // articles and the kit made of two inputs (its consumption is an internal "PE" voucher); the
  // totals dialog of its save is accepted with cash for the whole total on a cash sale.
  void EscribeFactura(bool contado = kContado) {
    w->PoneCampo(QStringLiteral("Fecha"), kFecha.toString(QStringLiteral("dd/MM/yyyy")));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    // The counter grid on, the detail shown, the keys kept in the cell editors, prices open.
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
    cuenta->setFocus();
    QApplication::processEvents();
    cuenta->clear();
    // A customer on account in the master (2102), or one who pays in cash (2101).
    Teclea(contado ? QStringLiteral("2101") : QStringLiteral("2102"));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), contado ? QStringLiteral("1") : QStringLiteral("2"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
    for (const char* l : {"1", "2", "100", "30", "1", "4500", "3", "1", "3000"}) Teclea(QString::fromLatin1(l));
    contado_ = contado;
  }

  // What the saves of one command sent: the scripts (one per attempt at the database) and, once
  // one committed, the voucher and its receipt. Passes each point on to the one in use before it.
  class Intentos : public voucher::ServiciosGrabacion {
   public:
    explicit Intentos(Estacion& e)
        : estacion_(e), siguiente_(voucher::ServiciosGrabacion::Actual()), antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
    ~Intentos() override { voucher::ServiciosGrabacion::Instalar(antes_); }
    Intentos(const Intentos&) = delete;
    Intentos& operator=(const Intentos&) = delete;

    void Punto(const QString& nombre, QStringList& lista) override {
      if (nombre == QLatin1String("antes del script")) ++scripts;
      if (nombre == QLatin1String("tras el commit") && id.isEmpty()) {
        id = estacion_.w->Grabacion.IdComprobanteGrabado;
        recibo = estacion_.w->Grabacion.Asiento.IdComprobanteRecibo;
      }
      siguiente_.Punto(nombre, lista);
    }

    int scripts = 0;
    QString id, recibo;

   private:
    Estacion& estacion_;
    voucher::ServiciosGrabacion& siguiente_;
    voucher::ServiciosGrabacion* antes_;
  };

  // F2 on the window, as the operator saves: the save command renumbers and sends the voucher
  // again after each collision, up to its own limit; told that the numbering is duplicated, or
  // that the number was stored by another workstation meanwhile, the operator presses F2 again.
  // At most `pulsaciones` presses.
  Resultado Graba(int pulsaciones = 60) {
    Resultado r;
    Intentos intentos(*this);
    for (int i = 0; i < pulsaciones; ++i) {
      operador_.Limpiar();
      ++r.pulsaciones;
      Tecla(w.get(), Qt::Key_F2, QString());
      if (!intentos.id.isEmpty()) {
        r.grabado = true;
        r.id = intentos.id;
        r.recibo = intentos.recibo;
        r.colisiones += intentos.scripts - 1;
        return r;
      }
      // Not stored: every save the press sent collided, and the command gave up ("numeracion
      // duplicada"), or the voucher was refused before its script because the number proved
      // taken (by the check of the voucher or by the sales entry), one collision more.
      const QString mensajes = operador_.Mensajes().join(QLatin1Char('|'));
      const bool duplicada = mensajes.contains(QLatin1String("numeracion duplicada"), Qt::CaseInsensitive);
      const bool cargado = mensajes.contains(QLatin1String("El Comprobante ya fue Cargado"), Qt::CaseInsensitive) ||
                           mensajes.contains(QLatin1String("El comprobante ya ha Sido Cargado"), Qt::CaseInsensitive);
      if (!duplicada && !cargado) {
        for (const auto& c : operador_.Mostradas()) r.motivo += c.titulo + QStringLiteral(": ") + c.prompt + QStringLiteral(" | ");
        if (r.motivo.isEmpty()) r.motivo = QStringLiteral("not stored, no message");
        return r;
      }
      r.colisiones += intentos.scripts + (cargado ? 1 : 0);
      r.avisos << operador_.Mensajes();
      intentos.scripts = 0;
    }
    r.motivo = QStringLiteral("still colliding after %1 presses").arg(pulsaciones);
    return r;
  }

  // The totals dialogs the saves showed.
  int Totalizados() const { return dialogos_.Totalizados(); }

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

  // The totals dialog accepted with the voucher's total, and cash for all of it on a cash sale.
  void Cobra(voucher::DialogoTotales& d) const {
    const vb::Currency total = w->Totales().mTotal;
    const QString texto = vb::CStr(vb::Variant(total));
    d.Caja(voucher::CajaTotal::TxtTot_Debitos).SetText(texto);
    d.Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText(contado_ ? texto : QStringLiteral("0"));
    d.Caja(voucher::CajaTotal::TxtTot_Creditos).SetText(QStringLiteral("0"));
    d.Asigna(voucher::PropTotales::pTotal, vb::Variant(total));
    d.Asigna(voucher::PropTotales::pCargoMediosDePago, vb::Variant(contado_));
    if (!contado_) return;
    ui::FlexGrid& g = d.GrillaMediosPago();
    g.SetCols(18);
    g.SetRows(2);
    g.SetTextMatrix(1, 0, QStringLiteral("EF"));
    g.SetTextMatrix(1, 7, texto);
  }

  ui::OperadorGuionado& operador_;
  bool contado_ = true;
  qxtest::ServiciosFalsos falsos_ = qxtest::RegistraServiciosFalsos();
  qxtest::RegistraDialogoFalso dialogos_{[this](qxtest::DialogoTotalesFalso& d) {
    d.alMostrar = [this](qxtest::DialogoTotalesFalso& x) { Cobra(x); };
  }};
  qxtest::RegistraStockInsumos stock_;
};

using qxtest::estaciones::BaseDemo;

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

// Other workstations store an entry under the number this save drew, between the draw and the
// script, once or at every attempt of the command: each attempt is told of a collision and keeps
// nothing, and the command draws the numbers afresh and sends the voucher again; after six
// collisions it gives up with its message, the voucher still on screen, and the operator presses
// F2 again. The voucher is stored whole once, under an entry number of its own.
TEST_P(EstacionDemo, EntryNumbersTakenMeanwhileAreCollisionsAndTheVoucherIsStoredOnce) {
  const struct {
    const char* nombre;
    int tomados;  // attempts whose entry number another workstation takes first
    int pulsaciones;
    bool aviso;  // the command gave up at least once
  } casos[] = {{"one attempt", 1, 1, false}, {"six attempts in a row", 6, 2, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    estacion->EscribeFactura();
    const QString numero = estacion->w->TextoCampo(QStringLiteral("NUMERO"));
    const QString nuevas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND SUCURSAL = '0001'");
    const long antes = Cuenta(nuevas);
    qxtest::ServiciosGrabacionFalsos servicios;
    std::vector<NumeroTomado> tomados;
    int scripts = 0, otros = 0;
    servicios.alPunto = [&](const QString& punto, QStringList& lista) {
      if (punto != QLatin1String("antes del script") || scripts++ >= c.tomados) return;
      tomados = NumerosTomados(lista);
      for (const NumeroTomado& t : tomados) {
        if (t.clase != QLatin1String("AS") || t.tipoReg != QLatin1String("VTAS")) continue;
        // An invoice of point of sale 0008 that another workstation stored meanwhile.
        const QString otro = QString::number(++otros).rightJustified(8, QLatin1Char('0'));
        QStringList otra = {QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, "
                                           "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES ('1.1.3.01', 'FC', "
                                           "'0008', '") +
                            otro + QStringLiteral("', 'A', 1, ") + QString::number(t.mes) + QStringLiteral(", ") +
                            QString::number(t.periodo) + QStringLiteral(", 'VTAS', ") + QString::number(t.asiento) +
                            QStringLiteral(")")};
        for (const QString& s : SentenciasGuarda(NumerosTomados(otra), QStringLiteral("FC"),
                                                 QStringLiteral("0008") + otro + QStringLiteral("A"),
                                                 ModGlobal::Estado().DbDllPrincipal())) {
          otra << s;
        }
        for (const QString& s : otra) base->Ejecutar(s);
      }
      // Other workstations saved invoices meanwhile: the books' counter moved past this number.
      base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = A_ULTIMO_NRO + 3, B_ULTIMO_NRO = B_ULTIMO_NRO + 3 "
                                    "WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    };
    const Estacion::Resultado r = estacion->Graba();
    ASSERT_TRUE(r.grabado) << r.motivo.toStdString();
    EXPECT_EQ(r.colisiones, c.tomados);
    EXPECT_EQ(r.pulsaciones, c.pulsaciones);
    EXPECT_EQ(r.avisos.join(QLatin1Char('|')).contains(QLatin1String("Se ha detectado la numeracion duplicada!")), c.aviso)
        << r.avisos.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(tomados.empty());
    // Only the entry number was taken: the voucher keeps the number it was typed with, though the
    // books' counter moved past it (the invoice numbers stay consecutive).
    EXPECT_EQ(r.id.mid(4, 8).toLongLong(), numero.toLongLong());
    // One voucher, its receipt and one entry of each register, none under another's number.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + r.id +
                     QStringLiteral("'")),
              1);
    EXPECT_EQ(Cuenta(nuevas), antes + 1) << "no attempt left a voucher behind";
    if (kContado) {
      EXPECT_EQ(r.recibo.size(), 13);
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '") + r.recibo +
                       QStringLiteral("'")),
                1);
    }
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TIPO_REG = 'VTAS' AND [NUMERO ASIENTO] IN "
                                    "(SELECT [NUMERO ASIENTO] FROM MV_ASIENTOS WHERE SUCURSAL = '0008') AND SUCURSAL <> '0008'")),
              0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CPTE_ORIGEN = '") + r.id +
                     QStringLiteral("'")),
              static_cast<long>(tomados.size()));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'CPTE' AND CPTE_ORIGEN = '") + r.id +
                     QStringLiteral("'")),
              1)
        << "the kit's consumption voucher is guarded";
  }
}

// Invoice after invoice in one window: each takes the next number, its own receipt, entries and
// consumption voucher.
TEST_P(EstacionDemo, InvoicesOneAfterTheOtherTakeTheNextNumbers) {
  QStringList ids;
  for (int i = 0; i < 3; ++i) {
    estacion->EscribeFactura();
    const Estacion::Resultado r = estacion->Graba();
    ASSERT_TRUE(r.grabado) << i << ": " << r.motivo.toStdString();
    EXPECT_EQ(r.colisiones, 0);
    EXPECT_EQ(r.pulsaciones, 1);
    ids << r.id;
  }
  // The totals of the typed lines (7700 and VAT 21 %), collected in cash by the receipt.
  for (const QString& id : ids) {
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id +
                     QStringLiteral("'")),
              9317)
        << id.toStdString();
  }
  EXPECT_EQ(estacion->Totalizados(), 3) << "the totals dialog of each save";
  EXPECT_EQ(ids[1].mid(4, 8).toLongLong(), ids[0].mid(4, 8).toLongLong() + 1);
  EXPECT_EQ(ids[2].mid(4, 8).toLongLong(), ids[0].mid(4, 8).toLongLong() + 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(DISTINCT IDCOMPROBANTE) FROM V_MV_STOCK WHERE TC = 'PE'")), 3);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'CPTE'")), 3);
}

INSTANTIATE_TEST_SUITE_P(Motores, EstacionDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// ---- eight workstations at once ------------------------------------------------------------

namespace {

using qxtest::estaciones::Anota;
using qxtest::estaciones::Lineas;
using qxtest::estaciones::Var;

}  // namespace

// One workstation of the test below, run in a process of its own with the variables it sets:
// opens the window, says it is ready, waits for the start, then types and saves its invoices,
// one line per invoice in its file ("grabado <voucher> <receipt> <collisions> <presses of F2>" or
// "falla ...").
TEST(EstacionesTrabajador, DISABLED_Trabajador) {
  const QString carpeta = Var("QX_EST_CARPETA");
  ASSERT_FALSE(carpeta.isEmpty());
  const QString puestoN = Var("QX_EST_PUESTO");
  const QString salida = carpeta + QStringLiteral("/puesto-") + puestoN + QStringLiteral(".txt");
  app::PuestoAislado::Opciones o = DelDia();
  o.nombrePC = QStringLiteral("caja") + puestoN;
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  qxtest::Puesto puesto(o);
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = Var("QX_EST_PROVEEDOR");
  db.gDBName = Var("QX_EST_BASE");
  db.gServidor = Var("QX_EST_SERVIDOR");
  db.gUsuario = Var("QX_EST_USUARIO");
  db.OpenServerADODB(false, ado::adUseClient, Var("QX_EST_CADENA"), false, false);
  db.SinMensajes = false;
  ASSERT_TRUE(db.gOpenFlag);
  Estacion estacion(puesto.operador);
  // Held, when told, with its numbers drawn and its script about to go, until every workstation
  // of the barrier is there.
  class Barrera : public voucher::ServiciosGrabacion {
   public:
    Barrera(QString carpeta, QString puesto, int cuantos)
        : carpeta_(std::move(carpeta)), puesto_(std::move(puesto)), cuantos_(cuantos),
          antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
    ~Barrera() override { voucher::ServiciosGrabacion::Instalar(antes_); }
    void Punto(const QString& nombre, QStringList&) override {
      if (cuantos_ == 0 || nombre != QLatin1String("antes del script") || pasada_) return;
      pasada_ = true;
      QFile(carpeta_ + QStringLiteral("/barrera-") + puesto_).open(QIODevice::WriteOnly);
      for (int i = 0; i < 1200; ++i) {
        int llegados = 0;
        for (int n = 0; n < cuantos_; ++n) llegados += QFile::exists(carpeta_ + QStringLiteral("/barrera-") + QString::number(n));
        if (llegados == cuantos_) return;
        QThread::msleep(50);
      }
    }

   private:
    QString carpeta_, puesto_;
    int cuantos_;
    bool pasada_ = false;
    voucher::ServiciosGrabacion* antes_;
  } barrera(carpeta, puestoN, Var("QX_EST_BARRERA").toInt());
  Anota(salida, QStringLiteral("listo"));
  for (int i = 0; i < 600 && !QFile::exists(carpeta + QStringLiteral("/ya")); ++i) QThread::msleep(50);
  const int cuantos = Var("QX_EST_CUANTOS").toInt();
  for (int n = 0; n < cuantos; ++n) {
    estacion.EscribeFactura(kContado && Var("QX_EST_CUENTA").isEmpty());
    // A number typed by the operator instead of the book's.
    if (!Var("QX_EST_NUMERO").isEmpty()) estacion.w->PoneCampo(QStringLiteral("NUMERO"), Var("QX_EST_NUMERO"));
    const Estacion::Resultado r = estacion.Graba();
    Anota(salida, r.grabado ? QStringLiteral("grabado %1 %2 %3 %4")
                                  .arg(r.id, r.recibo.isEmpty() ? QStringLiteral("-") : r.recibo)
                                  .arg(r.colisiones)
                                  .arg(r.pulsaciones)
                            : QStringLiteral("falla ") + r.motivo.simplified());
    if (!r.grabado) break;
  }
}

TEST_F(Estaciones, EightWorkstationsSavingTwentyFiveInvoicesEachNeverShareANumberNorLoseAVoucher) {
  GrabanSinCompartirNiPerder(8, 25);
}

// The same on one SQLite file: each save waits, in real time, while another workstation's
// transaction holds the file, and is never refused as locked (1205).
class EstacionesSqlite : public Estaciones {
 protected:
  qxtest::Motor MotorCompartido() const override { return qxtest::Motor::SQLite; }
};

TEST_F(EstacionesSqlite, FourWorkstationsSavingOnOneFileWaitForEachOtherAndNeverShareANumber) {
  GrabanSinCompartirNiPerder(4, 6);
}

// Two invoices on account (no receipt) of one point of sale under numbers of their own (the
// second typed by the operator), both with their entry and consumption numbers drawn before
// either is stored: one keeps them, the other is told of the collision and stored under numbers
// drawn again.
TEST_F(Estaciones, TwoInvoicesThatDrewTheSameEntryAndConsumptionNumbersNeverBothKeepThem) {
  std::vector<std::unique_ptr<QProcess>> puestos;
  puestos.push_back(Puesto(0, 1, QString(), 2, true));
  puestos.push_back(Puesto(1, 1, QStringLiteral("00000500"), 2, true));
  Corre(puestos);
  QStringList ids, recibos;
  int colisiones = 0;
  Grabados(2, ids, recibos, colisiones);
  ASSERT_EQ(ids.size(), 2);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_GE(colisiones, 1);
  EXPECT_EQ(Compartidos().toStdString(), "");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(DISTINCT IDCOMPROBANTE) FROM V_MV_STOCK WHERE TC = 'PE'")), 2);
}
