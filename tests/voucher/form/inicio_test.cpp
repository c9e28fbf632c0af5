// The start-up of the sales voucher window on the demo company, on both engines: the load step to
// "Carga lista.", the voucher-type list by books, keys and start modes, the start modes and the
// caller's items, the captions, the user's rights, the point-of-sale server, the electronic-invoice
// start mode and the expired-offers job.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "data/FilaUsuario.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "session/Usuarios.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/ModOfertasVencidas.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/load/LecturasCabecera.h"

using voucher::FrmMvVentas;
using ::testing::ElementsAreArray;

namespace {

// Gives two statements joined by "; ", the separator Abrir splits on, so a value must hold neither
// "; " nor a single quote. The delete goes first so that a key the demo company already has is
// replaced and not stored twice. The key is written in capitals in both:
// Cfg("UsaRemitoTransporte", "SI") stores USAREMITOTRANSPORTE.
QString Cfg(const char* clave, const char* valor) {
  return QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'; ").arg(QString::fromLatin1(clave).toUpper()) +
         QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                        "'%1', '%2', '', 0)")
             .arg(QString::fromLatin1(clave).toUpper(), QString::fromLatin1(valor));
}

// Fixture of the start-up tests, with the engine as its parameter. A test opens the company with
// QX_ABRIR, sets the user or the additional parameter in the shared state and then runs Form_Load
// or a single step of it on `w`. What the operator was shown is read back from `puesto`.
class Inicio : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // The demo company with the rows, open as the session's start-up leaves it for `usuario`.
  bool Abrir(const QStringList& filas = {}, const QString& usuario = QStringLiteral("ADMINISTRADOR")) {
    // Returns false in two cases that the caller must tell apart: a missing server that is not
    // required sets `omitido`, and any other failure to create the database is already recorded
    // here as a test failure.
    qxtest::DefinicionBase d;
    d.demo = true;
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) {
        omitido = true;
        return false;
      }
      ADD_FAILURE() << motivo.toStdString();
      return false;
    }
    // The rows go in before the session opens and the settings are read, so that both find them.
    // Splitting at "; " turns a Cfg entry into its delete and its insert, run one after the other;
    // a plain statement passes as a single piece.
    for (const QString& f : filas)
      for (const QString& s : f.split(QStringLiteral("; "))) base->Ejecutar(s);
    base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
    // The user stays in the shared state after the opening. A test that needs another one either
    // passes it to Abrir or changes this value before it calls DatosUsuario.
    ModGlobal::Estado().UsuarioActual = usuario;
    ModGlobal::CfgMasUsadas();
    return true;
  }
  // The session state is global to the process, so the user and the additional parameter of one
  // test would reach the next without this reset. It runs while the window and the database still
  // exist, since members are destroyed after TearDown.
  void TearDown() override { ModGlobal::Estado().Reset(); }
  QStringList Entradas() const {
    QStringList l;
    for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) l << qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i);
    return l;
  }
  // The expected entries are built by the same function that joins caption and code for the list,
  // so the tests do not depend on how the two are laid out in the text.
  static QString E(const char* caption, const char* codigo) {
    return voucher::EntradaTC(QString::fromLatin1(caption), QString::fromLatin1(codigo));
  }

  // The order of these members matters: they are built downwards and destroyed upwards. The window
  // is therefore made after `puesto`, and it goes away before the database and before `puesto`.
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w = std::make_unique<FrmMvVentas>();
  bool omitido = false;
};

// A macro and not a function, because the skip and the return must leave the test body itself.
// When the opening failed for another reason the failure is already recorded, so a plain return is
// enough. It is variadic so that the commas of a braced list pass through whole.
#define QX_ABRIR(...)                                    \
  if (!Abrir(__VA_ARGS__)) {                             \
    if (omitido) GTEST_SKIP() << "no PostgreSQL server"; \
    return;                                              \
  }

TEST_P(Inicio, LaCargaTerminaListaSobreLaEmpresaDemo) {
  QX_ABRIR();
  w->Form_Load();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
  // The demo books: FC, NC, ND, RM and NP with letters, PR by its own rule (the work orders,
  // without an accounting side, are not among the other sales types).
  EXPECT_THAT(Entradas(), ElementsAreArray({E("Factura", "FC"), E("Factura Contado", "FC-C"), E("Nota de Credito", "NC"),
                                            E("Nota de Debito", "ND"), E("Remito", "RM"), E("Remito p/Transporte", "RM-O"),
                                            E("Nota de Pedidos", "NP"), E("Presupuestos", "PR"),
                                            E("Factura por Cuenta y Orden", "FC")}));
  // The load leaves the first entry chosen, here the plain invoice, with the box open to the
  // operator. The walk with the arrow keys further down starts from this index.
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex(), 0);
  EXPECT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->isEnabled());
  // The snapshot and the user's rights of ADMINISTRADOR.
  EXPECT_EQ(w->Inicio.TablasCuenta[0], QStringLiteral("V"));
  // Customers are the account table of a normal start; the debits to suppliers put VT_Proveedores
  // in this same place, as the caller's modes below check.
  EXPECT_EQ(w->Inicio.TablasCuenta[2], QStringLiteral("VT_Clientes"));
  EXPECT_EQ(w->Inicio.TablaCpte, QStringLiteral("V_MV_CPTE"));
  EXPECT_DOUBLE_EQ(w->Inicio.AlicIvaGeneral, 21);
  EXPECT_EQ(w->Inicio.VigenciaPresupuestos, 15);
  EXPECT_EQ(w->Inicio.CodPidePrecio, QStringLiteral("A"));
  EXPECT_TRUE(w->Inicio.PuedeAplicarDescuentos);
  EXPECT_TRUE(w->Inicio.PuedeModificarLista);
  // The seller code is right-aligned in four places, so the blanks are part of the value and a
  // comparison with "1" would fail.
  EXPECT_EQ(w->Inicio.VendedorUsuario, QStringLiteral("   1"));
  EXPECT_TRUE(w->Inicio.StockSegunOrigen);
  EXPECT_FALSE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_FALSE(w->Inicio.ModoFacturaElectronica);
  // A clean load asks and tells the operator nothing. The texts of whatever was shown are joined
  // into the failure message, which names the box that broke the rule.
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_TRUE(puesto.operador.Errores().isEmpty());
}

// Runs the whole load once for each start parameter and compares the complete list in its order,
// so an entry too many fails as well as one missing.
TEST_P(Inicio, ListaDeTiposPorClavesYModos) {
  struct Caso {
    const char* nombre;
    QStringList filas;
    QString parametro;
    QStringList entradas;
  };
  const QStringList electronicas = {E("E-Factura", "EFC"),
                                    E("E-Nota de Debito", "END"),
                                    E("E-Nota de Credito", "ENC"),
                                    E("E-Factura Exportacion", "EEFC"),
                                    E("E-Nota de Credito Exportacion", "EENC"),
                                    E("E-Nota de Debito Exportacion", "EEND"),
                                    E("E-Factura de Credito Electronica MiPyMEs", "EFCE"),
                                    E("E-Nota de Debito Electronica MiPyMEs", "ENDE"),
                                    E("E-Nota de Credito Electronica MiPyMEs", "ENCE")};
  // The start words are matched whatever their case: "soloremitos" and "SoloRemitos" both leave a
  // single delivery note. With the transport key on, that entry becomes RM-T instead of RM. A
  // voucher code such as "fc" leaves one entry, although the full demo list has two that end in
  // FC.
  const Caso casos[] = {
      {"solo remitos, aun en minusculas", {}, "soloremitos", {E("Remito", "RM")}},
      {"solo remitos de transporte", {Cfg("UsaRemitoTransporte", "SI")}, "SoloRemitos", {E("Remito Transporte", "RM-T")}},
      {"solo pedidos", {}, "SoloNotasPedido", {E("Nota de Pedidos", "NP")}},
      {"debitos a proveedores", {}, "DebitosProveedores", {E("Debito al Proveedor", "ND")}},
      {"remito de transferencia", {}, "RemitoTransferencia", {E("Remito", "RM")}},
      {"tipo fijado por el parametro", {}, "fc", {E("Factura", "FC")}},
      {"remito y presupuesto", {}, "RMPR", {E("Remitos", "RM"), E("Presupuestos", "PR")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case gets a database of its own, so the keys of one case are gone in the next.
    QX_ABRIR(c.filas);
    // A fresh window is needed because the mode flags live in its Inicio and would carry over from
    // the previous case. The parameter is set after the opening and before Form_Load, which takes
    // the mode from it.
    w = std::make_unique<FrmMvVentas>();
    ModGlobal::Estado().gParametroAdicional = c.parametro;
    w->Form_Load();
    EXPECT_THAT(Entradas(), ElementsAreArray(c.entradas));
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
    // TearDown runs once per test and not per case, so the parameter is cleared here; otherwise
    // the last word would still restrict the list of the electronic run below.
    ModGlobal::Estado().Reset();
  }
  // Electronic invoicing with both point-of-sale keys: nine electronic entries after the others.
  QX_ABRIR((QStringList{Cfg("USAFCELECTRONICA", "si"), Cfg("PV_eFacturaExportacion", "3"),
                        Cfg("PV_eFacturaCredito", "4")}));
  w = std::make_unique<FrmMvVentas>();
  w->Form_Load();
  const QStringList l = Entradas();
  // The comparison takes the last nine entries, so there must be at least nine: with 18 entries
  // mid starts at 9. The assertion stops the test before a shorter list gives a confusing
  // difference.
  ASSERT_GE(l.size(), 9);
  EXPECT_EQ(l.mid(l.size() - 9), electronicas);
  // Without a default type of the workstation electronic invoicing selects the electronic invoice.
  EXPECT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().endsWith(QLatin1String("EFC"))) << qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().toStdString();
}

// Checks how the caller's command line turns into modes without running the load: the line is put
// in Inicio by hand and just the two reading steps are called.
TEST_P(Inicio, ModosYElementosDelLlamador) {
  QX_ABRIR();
  struct Caso {
    const char* linea;
    bool debitos, eDebitos, abierto;
    const char* tc;
    const char* forzado;
  };
  // Items end in a bar: "@TC=NP" without one gives no type at all. A star before the type forces
  // another kind of voucher: "*FC" gives type FC forced to FP, and "*#FC" gives FC forced to TKFC.
  // With branch, number, letter and customer, NP counts as opened with a voucher while FC does
  // not. Digits after DebitosProveedores do not spoil the word, but the shortened EDebitos sets no
  // mode.
  const Caso casos[] = {
      {"@ParametroAdicional=DebitosProveedores123;", true, false, false, "", ""},
      {"@ParametroAdicional=EDebitosProveedores;", true, true, false, "", ""},
      {"@ParametroAdicional=EDebitos;", false, false, false, "", ""},
      {"@TC=*FC|", false, false, false, "FC", "FP"},
      {"@TC=*#FC|", false, false, false, "FC", "TKFC"},
      {"@TC=NP|@Sucursal=0001|@Numero=00000001|@Letra=X|@Cliente=1.3.0001|", false, false, true, "NP", ""},
      {"@TC=FC|@Sucursal=0001|@Numero=00000001|@Letra=A|@Cliente=1.3.0001|", false, false, false, "FC", ""},
      {"@TC=NP", false, false, false, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    // A window per case, so that a flag set by one line cannot make the next one pass.
    FrmMvVentas v;
    v.Inicio.pLlamadaInterna = true;
    v.Inicio.gLineaDeComando = QString::fromLatin1(c.linea);
    // The modes are read first and the voucher table after them; the expectations, the suppliers'
    // account table among them, describe the state once both steps have run.
    voucher::LecturaInicio::Modos(v.Inicio, ModGlobal::Estado());
    voucher::LecturaInicio::TablaComprobantes(v.Inicio);
    EXPECT_EQ(v.Inicio.EsDebitosProveedores, c.debitos);
    EXPECT_EQ(v.Inicio.EsEDebitosProveedores, c.eDebitos);
    EXPECT_EQ(v.Inicio.AbiertoConComprobante, c.abierto);
    EXPECT_EQ(v.Inicio.TCLlamada, QString::fromLatin1(c.tc));
    EXPECT_EQ(v.Inicio.TipoCpteForzado, QString::fromLatin1(c.forzado));
    if (c.debitos) {
      EXPECT_EQ(v.Inicio.TablasCuenta[2], QStringLiteral("VT_Proveedores"));
    }
  }
  // The parameter is compared whole: a leading blank matches no word.
  FrmMvVentas v;
  v.Inicio.pLlamadaInterna = true;
  v.Inicio.gLineaDeComando = QStringLiteral("@ParametroAdicional= SoloRemitos");
  voucher::LecturaInicio::Modos(v.Inicio, ModGlobal::Estado());
  voucher::LecturaInicio::TablaComprobantes(v.Inicio);
  // The blank after the equals sign does not reach the stored parameter: " SoloRemitos" is kept as
  // "SoloRemitos", which matches and turns the delivery-note mode on.
  EXPECT_EQ(ModGlobal::Estado().gParametroAdicional, QStringLiteral("SoloRemitos"));
  EXPECT_TRUE(v.Inicio.EsSoloRemitos);
}

TEST_P(Inicio, DatosUsuarioNiegaLosDerechosSinFilaYNoConservaNada) {
  // The quote is doubled for SQL, so the stored name is O'NEIL. Reading that user also proves that
  // a quote in the name does not break the query. The row sets no right, which leaves those
  // columns null.
  QX_ABRIR((QStringList{"INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IdCaja) VALUES ('O''NEIL', 'KV000PR', '0002')"}));
  FrmMvVentas& v = *w;
  // A row whose right columns are all null grants the four rights; its cash box is taken.
  ModGlobal::Estado().UsuarioActual = QStringLiteral("O'NEIL");
  v.DatosUsuario();
  EXPECT_TRUE(v.Inicio.PuedeModificarPrecio && v.Inicio.PuedeCantidadNegativa && v.Inicio.PuedeAplicarDescuentos &&
              v.Inicio.PuedeAplicarRecargos);
  EXPECT_EQ(ModGlobal::Estado().CajaActual, QStringLiteral("0002"));
  // Makes sure the surcharge box exists in the array of fields before the tests look at whether
  // field 24 is enabled.
  EXPECT_TRUE(util::IndiceCampo(QStringLiteral("PorcRecargo"), qxtest::Arreglo<QLineEdit>(v, QStringLiteral("TXTFIELDS"))) >= 0);
  EXPECT_TRUE(qxtest::Control<QLineEdit>(v, QStringLiteral("TXTFIELDS"), 24)->isEnabled());
  // MOSTRADOR: no discounts, no surcharges, seller 1.
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
  v.DatosUsuario();
  EXPECT_FALSE(v.Inicio.PuedeAplicarDescuentos);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(v, QStringLiteral("TXTFIELDS"), 24)->isEnabled());
  EXPECT_EQ(v.Inicio.VendedorUsuario, QStringLiteral("   1"));
  // A name without a row: everything denied, nothing of the previous user kept.
  ModGlobal::Estado().UsuarioActual = QStringLiteral("NADIE");
  // The right is switched on by hand first: a false after the call then shows that DatosUsuario
  // cleared it, and not that it had never been set.
  v.Inicio.PuedeModificarPrecio = true;
  v.DatosUsuario();
  EXPECT_FALSE(v.Inicio.PuedeModificarPrecio || v.Inicio.PuedeCantidadNegativa || v.Inicio.PuedeAplicarDescuentos ||
               v.Inicio.PuedeAplicarRecargos || v.Inicio.HabilitaGrillaTPV);
  EXPECT_TRUE(v.Inicio.VendedorUsuario.isEmpty());
  // Without a row the cash box falls back to "   1", and the 0002 taken from O'NEIL's row is gone.
  EXPECT_EQ(ModGlobal::Estado().CajaActual, QStringLiteral("   1"));
  EXPECT_EQ(qxtest::Barra(v, QStringLiteral("TbarImp"))->Buttons(4).ToolTipText(), QStringLiteral("Usuario: NADIE(Inexistente)"));
  EXPECT_FALSE(qxtest::Barra(v, QStringLiteral("TbarImp"))->Buttons(4).Enabled());
  // A read that fails (the table gone) denies the same way.
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  // A good read comes first, so that there are rights to lose. It is asserted because without them
  // the denial after the failed read would prove nothing.
  v.DatosUsuario();
  ASSERT_TRUE(v.Inicio.PuedeAplicarDescuentos);
  // The view goes before the table it reads, since PostgreSQL refuses to drop a table that a view
  // depends on.
  base->Ejecutar(QStringLiteral("DROP VIEW SS_TA_USUARIOS"));
  base->Ejecutar(QStringLiteral("DROP TABLE TA_USUARIOS"));
  // The failing read may raise a box, so the answer has to be in place before the call. The
  // responder ignores which box it is and answers Abort.
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbAbort; });
  v.DatosUsuario();
  EXPECT_FALSE(v.Inicio.PuedeAplicarDescuentos || v.Inicio.PuedeModificarPrecio);
  EXPECT_TRUE(v.Inicio.VendedorUsuario.isEmpty());
}

// The price-list right and DatosUsuario share one read of the user's row while a load lasts
// (data::AmbitoFilaUsuario): a change of the row after it is seen once the load is over, and
// outside a load each reads the table.
TEST_P(Inicio, ElPermisoDeListaYDatosUsuarioLeenLaFilaUnaVezPorCarga) {
  QX_ABRIR((QStringList{"INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('NULO', 'KV000PR')"}));
  FrmMvVentas& v = *w;
  // The right by the row: granted, denied, null, no row; nothing shown on the way.
  const struct {
    const char* usuario;
    bool permiso;
  } casos[] = {{"ADMINISTRADOR", true}, {"MOSTRADOR", false}, {"NULO", false}, {"NADIE", false}};
  // A null differs between the two readers: here it denies the price-list right, while
  // DatosUsuario grants its four rights when their columns are null.
  for (const auto& c : casos) EXPECT_EQ(voucher::LecturasCabecera::PermisoModificaLista(QString::fromLatin1(c.usuario)), c.permiso) << c.usuario;
  EXPECT_TRUE(puesto.operador.Mostradas().empty());

  const QString usuario = QStringLiteral("ADMINISTRADOR");
  // Writes the discount right straight to the table, behind the back of whatever row has been
  // kept: 0 denies it and 1 grants it.
  const auto niegaDescuentos = [&](int valor) {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = %1 WHERE NOMBRE = 'ADMINISTRADOR'").arg(valor));
  };
  // Outside a load nothing read by the right is kept.
  ModGlobal::Estado().UsuarioActual = usuario;
  // The right is read while the row still grants discounts and the row is changed before
  // DatosUsuario. A false there shows that the second call went to the table again.
  EXPECT_TRUE(voucher::LecturasCabecera::PermisoModificaLista(usuario));
  niegaDescuentos(0);
  v.DatosUsuario();
  EXPECT_FALSE(v.Inicio.PuedeAplicarDescuentos);
  niegaDescuentos(1);
  {
    // The object must have a name: a temporary would be destroyed at the end of this statement,
    // and the shared read would end before the calls below. Its life up to the closing brace
    // stands for one load.
    const data::AmbitoFilaUsuario carga;
    EXPECT_TRUE(voucher::LecturasCabecera::PermisoModificaLista(usuario));
    // The table says 0 from here on, but the row kept since the previous call still says 1, and
    // that is the value DatosUsuario must take.
    niegaDescuentos(0);
    v.DatosUsuario();
    EXPECT_TRUE(v.Inicio.PuedeAplicarDescuentos) << "the row read by the right serves the load";
    EXPECT_EQ(v.Inicio.VendedorUsuario, QStringLiteral("   1"));
  }
  v.DatosUsuario();
  EXPECT_FALSE(v.Inicio.PuedeAplicarDescuentos) << "after the load the table is read";
}

// Needs no database: the title depends on the mode flags alone, so they are set directly on a new
// window for each case.
TEST(TituloSegunModo, LaUltimaFilaQueCumpleGana) {
  qxtest::Puesto puesto;
  struct Caso {
    std::function<void(voucher::EstadoInicio&)> modo;
    const char* titulo;
  };
  // The third case sets two flags at once to show which title prevails: the debits to suppliers
  // win over the modification of a voucher. The blank at the end of the last title is part of the
  // expected text.
  const Caso casos[] = {
      {[](auto&) {}, "Carga de Comprobantes de Ventas"},
      {[](auto& m) { m.EsModificacionPedidos = true; }, "Modificacion - Consulta - Comprobantes de Ventas"},
      {[](auto& m) { m.PEsModificacionCpte = m.EsDebitosProveedores = true; }, "Carga de Comprobantes - DEBITOS A PROVEEDORES"},
      {[](auto& m) { m.EsDevolucionProveedores = true; }, "Carga de Comprobantes DEVOLUCION A PROVEEDORES"},
      {[](auto& m) { m.EsEnvioMantenimiento = true; }, "Carga de Comprobantes - REMITOS POR OT "},
  };
  for (const Caso& c : casos) {
    FrmMvVentas v;
    c.modo(v.Inicio);
    v.Arranque().TituloSegunModo();
    EXPECT_EQ(v.windowTitle(), QString::fromLatin1(c.titulo));
  }
  FrmMvVentas v;
  // An empty state still writes the fixed beginning of the title, with its dash and blank, while
  // the label is left empty.
  v.Arranque().MuestraEstadoCarga(QString());
  EXPECT_EQ(qxtest::Control<QLabel>(v, QStringLiteral("LblMsj"))->text(), QString());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Carga de Comprobantes - "));
  // The name is recognised inside a longer one, whatever its case: with letters before it, a digit
  // and an extension after it, or a path in front.
  for (const char* n : {"FacturacionAutomatica", "QXfacturacionautomatica2.exe", "/opt/x/FACTURACIONAUTOMATICA"})
    EXPECT_TRUE(voucher::EsFacturacionAutomatica(QString::fromLatin1(n))) << n;
  EXPECT_FALSE(voucher::EsFacturacionAutomatica(QStringLiteral("QX_CARGAVTA")));
}

TEST_P(Inicio, FacturaElectronicaSinConfigurarTerminaConLaSalidaRegistrada) {
  QX_ABRIR();
  // The entry of the task has to be registered first, because the end of the program is checked by
  // the exit stamped on that row.
  ASSERT_TRUE(ModGlobal::RegistraIngresoTarea());
  ModGlobal::Estado().gParametroAdicional = QStringLiteral("facturaelectronica");
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no esta correctamente configurado"));
  // The end of the program arrives as an exception, so Form_Load never returns to the test. The
  // answer to the box must be queued before the call.
  EXPECT_THROW(w->Form_Load(), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
  EXPECT_FALSE(w->Inicio.ModoFacturaElectronica);
  // Counts the rows that have an exit: one means that the entry registered above was closed on the
  // way out.
  const auto egreso = base->Dato(QStringLiteral("SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NOT NULL"));
  ASSERT_TRUE(egreso.has_value());
  EXPECT_EQ(vb::CStr(*egreso), QStringLiteral("1"));
}

TEST_P(Inicio, FacturaElectronicaConPuntoDeVentaDelPuesto) {
  // A company that does not export (the demo's export point of sale cleared).
  QX_ABRIR((QStringList{Cfg("USAFCELECTRONICA", "SI"), Cfg("PV_eFactura_caja01", " 12 "), Cfg("PV_eFacturaCredito", "5"),
                        Cfg("PV_eFacturaExportacion", "")}));
  ModGlobal::Estado().gParametroAdicional = QStringLiteral("FacturaElectronica");
  w->Form_Load();
  EXPECT_TRUE(w->Inicio.ModoFacturaElectronica);
  // The key holds " 12 ": the blanks are dropped and the number is filled with zeros to four
  // places. The same text goes to the branch field of the header.
  EXPECT_EQ(w->Inicio.PuntoVentaElectronico, QStringLiteral("0012"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 7)->text(), QStringLiteral("0012"));
  // Six entries and not nine: the three export types need an export point of sale, which is empty
  // here, while the MiPyME types stay because their key holds 5.
  EXPECT_THAT(Entradas(), ElementsAreArray({E("E-Factura", "EFC"), E("E-Nota de Debito", "END"), E("E-Nota de Credito", "ENC"),
                                            E("E-Factura de Credito Electronica MiPyMEs", "EFCE"),
                                            E("E-Nota de Debito Electronica MiPyMEs", "ENDE"),
                                            E("E-Nota de Credito Electronica MiPyMEs", "ENCE")}));
  // The engine's electronic flag is decided anew by the selection of the type (the type folding
  // clears it; the electronic point of sale of the voucher sets it).
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
}

TEST_P(Inicio, SinColumnaStockOfertaElOperadorPuedeSalir) {
  QX_ABRIR((QStringList{"CREATE TABLE V_MA_ARTICULOS2 (IDARTICULO VARCHAR(25) NOT NULL)"}));
  base->Ejecutar(QStringLiteral("DROP VIEW SS_V_MA_ARTICULOS"));
  // PostgreSQL keeps a table that views depend on: the article views go with it.
  base->Ejecutar(GetParam() == qxtest::Motor::PostgreSQL ? QStringLiteral("DROP TABLE V_MA_ARTICULOS CASCADE")
                                                         : QStringLiteral("DROP TABLE V_MA_ARTICULOS"));
  // The article table comes back with two columns, so the load finds the name but not the columns
  // it needs and asks the operator.
  base->Ejecutar(QStringLiteral("CREATE TABLE V_MA_ARTICULOS (IDARTICULO VARCHAR(25) NOT NULL, PRECIO1 MONEY NULL)"));
  // Answering No to the warning about the outdated database is the way out, and the load then ends
  // the program.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Base de datos desactualizada"));
  EXPECT_THROW(w->Form_Load(), ui::FinDelPrograma);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("ATENCION"));
}

TEST_P(Inicio, ServidorTPVConectadoYPuntoDeVentaPedido) {
  // The point-of-sale server: a second database of the same engine with its V_TA_TPV.
  qxtest::DefinicionBase d;
  // The second database needs the tables but not the demo rows. It also has a file name of its
  // own, so that under SQLite it stays apart from the company's.
  d.esquema = {QStringLiteral("tables/company.sql")};
  d.filas = {QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, SERVER, CONECTADO) VALUES ('0007', 'SRV-TPV', 0)")};
  d.archivoSqlite = QStringLiteral("tpv.sqlite");
  QString motivo;
  bool sinServidor = false;
  auto tpv = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
  if (!tpv) {
    if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server";
    FAIL() << motivo.toStdString();
  }
  // This connection is opened to learn how the second database is reached: its server, user and
  // password go into the company's settings below.
  data::DB_Dll principal;
  tpv->AbrirEn(principal);
  // An engine without a server name leaves this empty, and the name already in the inserted row is
  // used. Otherwise the row is updated to the real server, so that setting and row agree in both
  // cases.
  const QString servidor = principal.gServidor.isEmpty() ? QStringLiteral("SRV-TPV") : principal.gServidor;
  if (!principal.gServidor.isEmpty())
    tpv->Ejecutar(QStringLiteral("UPDATE V_TA_TPV SET SERVER = '%1'").arg(principal.gServidor));
  // The pointers come from temporary byte arrays that live until the end of the full expression;
  // Cfg copies their text into its statements before that.
  QX_ABRIR((QStringList{Cfg("TPV_SERVER", servidor.toLatin1().constData()), Cfg("TPV_DBNAME", tpv->base().toLatin1().constData()),
                        Cfg("TPV_PORINTERNET", "no"), Cfg("TPV_USUARIO", principal.gUsuario.toLatin1().constData()),
                        Cfg("TPV_PASSWORD", principal.gUserPassWord.toLatin1().constData())}));
  // The operator types 7, and both the field and the stored TPV_SUCURSAL must show it as 0007, the
  // code of the row in V_TA_TPV.
  puesto.operador.ResponderInputBox(QStringLiteral("7"), QStringLiteral("Ingrese el Punto de Venta"));
  w->Arranque().ServidorTPVInicio();
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 7)->text(), QStringLiteral("0007"));
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("TPV_SUCURSAL")), QStringLiteral("0007"));
  ASSERT_TRUE(ModGlobal::Estado().ConexionTPV().gOpenFlag) << qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text().toStdString();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text().startsWith(QStringLiteral("Servidor: ") + servidor));
  // Read from the second database and not from the company's: the row was inserted with 0, so a
  // true value proves that the start-up marked this point of sale as connected.
  const auto conectado = tpv->Dato(QStringLiteral("SELECT CONECTADO FROM V_TA_TPV WHERE CODIGO = '0007'"));
  ASSERT_TRUE(conectado.has_value());
  EXPECT_TRUE(vb::CBool(*conectado));
  // Every text contains the empty string, so with an empty password the check would always fail; a
  // control character is searched for instead.
  EXPECT_FALSE(puesto.LogErrores().contains(principal.gUserPassWord.isEmpty() ? QStringLiteral("\x01") : principal.gUserPassWord));
  // Not reached directly: the point of sale is set, no connection, the "NO CONECTADO" text.
  ModGlobal::GrabaCfg(QStringLiteral("TPV_PORINTERNET"), vb::Variant(QStringLiteral("SI")));
  // The first run left the connection open, so the flag is cleared by hand to let the second run
  // start unconnected. The name is stored as " base " and shown without its blanks.
  ModGlobal::Estado().ConexionTPV().gOpenFlag = false;
  ModGlobal::GrabaCfg(QStringLiteral("TPV_DBNAME"), vb::Variant(QStringLiteral(" base ")), QString(), false,
                      QStringLiteral("DATOS"), false);
  w->Arranque().ServidorTPVInicio();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("NO CONECTADO Srv: ") + servidor + QStringLiteral(" db: base"));
}

TEST_P(Inicio, OfertasVencidasSeQuitanUnaSolaVez) {
  // Article codes are right-aligned in 25 places: 24 blanks and the digit. The catalogue rows
  // below hold the bare '3', '4' and '6', so the job must match the two forms.
  const QString art3 = QString(24, QLatin1Char(' ')) + QStringLiteral("3");
  const QString art4 = QString(24, QLatin1Char(' ')) + QStringLiteral("4");
  const QString art6 = QString(24, QLatin1Char(' ')) + QStringLiteral("6");
  QX_ABRIR((QStringList{
      Cfg("Monitor_Activo", "CAJA01"), Cfg("ClasePrecioOferta", "3"),
      QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 2500, DesdeTrigger = 1 WHERE IDARTICULO IN ('%1', '%2')").arg(art3, art6),
      QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 3333 WHERE IDARTICULO = '%1'").arg(art4),
      // Expired: article 3 (still at the offer price), 4 (changed by hand), 6 (also on offer today).
      "INSERT INTO CATALOGOS (IdCatalogo, Descripcion, FechaDesde, FechaHasta, Anulado) VALUES (1, 'VERANO', '01/01/2020', "
      "'31/01/2020', 0)",
      "INSERT INTO CATALOGOS (IdCatalogo, Descripcion, FechaDesde, FechaHasta, Anulado) VALUES (2, 'VIGENTE', '01/01/2020', "
      "'31/12/2099', 0)",
      QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '3', 2500)"),
      QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '4', 3000)"),
      QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '6', 2500)"),
      QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (2, '6', 2500)"),
  }));
  // The result is dereferenced without a test, so the article must exist in the table.
  auto precio = [&](const QString& art) {
    return vb::CStr(*base->Dato(QStringLiteral("SELECT PRECIO3 FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(art)));
  };
  auto registros = [&] { return vb::CStr(*base->Dato(QStringLiteral("SELECT COUNT(*) FROM CATALOGOS_OFERTAS_PROCESADAS"))); };
  // Article 3 still has the offer price, 2500 against 2500, and goes to 0. Article 4 has 3333
  // against an offer of 3000, so it was changed since and stays. Article 6 matches at 2500 but is
  // also in catalogue 2, valid until 2099, and stays.
  EXPECT_TRUE(ModOfertasVencidas::VerificarOfertasVencidas(false));
  EXPECT_EQ(vb::Val(precio(art3)), 0);
  EXPECT_EQ(vb::Val(precio(art4)), 3333);
  EXPECT_EQ(vb::Val(precio(art6)), 2500);
  EXPECT_EQ(registros(), QStringLiteral("1"));
  EXPECT_EQ(vb::CStr(*base->Dato(QStringLiteral("SELECT DesdeTrigger FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(art3))),
            vb::CStr(vb::Variant(false)));
  // A second run changes nothing: the price put back by hand stays.
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 2500 WHERE IDARTICULO = '%1'").arg(art3));
  EXPECT_TRUE(ModOfertasVencidas::VerificarOfertasVencidas(false));
  EXPECT_EQ(vb::Val(precio(art3)), 2500);
  EXPECT_EQ(registros(), QStringLiteral("1"));
  // Another workstation does nothing.
  base->Ejecutar(QStringLiteral("DELETE FROM CATALOGOS_OFERTAS_PROCESADAS"));
  ModGlobal::GrabaCfg(QStringLiteral("Monitor_Activo"), vb::Variant(QStringLiteral("OTRAPC")));
  EXPECT_FALSE(ModOfertasVencidas::VerificarOfertasVencidas(false));
  EXPECT_EQ(vb::Val(precio(art3)), 2500);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(" | ").toStdString();
}

// The instantiation covers the whole suite, including the TEST_P written after it, because the
// framework expands the parameters when the program starts and not at this place.
INSTANTIATE_TEST_SUITE_P(Motores, Inicio, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

namespace {

// The events go straight to the widget and are handled before sendEvent returns, so the caller can
// check the result at once. They may live on the stack, since sendEvent does not take ownership of
// them.
void Tecla(QWidget* destino, int tecla) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
  QApplication::sendEvent(destino, &suelta);
}

}  // namespace

// After the load, the operator walks the whole demo list with the arrow keys: every type takes its
// header rules and its point of sale, letter and number from its demo book (no customer yet: the
// letter of a final consumer; delivery notes and orders take the first letter of their type).
TEST_P(Inicio, RecorrerLosTiposDeLaDemoConLasTeclasLosNumeraDeSuTalonario) {
  QX_ABRIR({}, QStringLiteral("MOSTRADOR"));
  w->Form_Load();
  ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
  // The window must be shown and active before the box can take the focus, and the pending events
  // are processed before that is asserted.
  w->show();
  QApplication::setActiveWindow(w.get());
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->hasFocus());
  auto campo = [&](const char* f) { return w->CampoEncabezado(QString::fromLatin1(f))->text(); };
  struct Paso {
    const char* entrada;
    const char* tipo;
    const char* numero;
    const char* letra;
    bool tomaPedido;
  };
  // The first column is the end of the list entry and the second the type it folds to: FC-C gives
  // FC and RM-O gives RM, each with the number of its base type. Taking an order is enabled for NP
  // alone. The last row is the second FC entry of the list.
  const Paso pasos[] = {
      {"FC", "FC", "00000002", "B", false},   {"FC-C", "FC", "00000002", "B", false},
      {"NC", "NC", "00000001", "B", false},   {"ND", "ND", "00000001", "B", false},
      {"RM", "RM", "00000001", "A", false},   {"RM-O", "RM", "00000001", "A", false},
      {"NP", "NP", "00000001", "A", true},    {"PR", "PR", "00000001", "X", false},
      {"FC", "FC", "00000002", "B", false},
  };
  // The loop indexes `pasos` by the position in the list, so the two must have the same length;
  // the assertion stops the test before it reads past the array.
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), static_cast<int>(std::size(pasos)));
  for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
    const Paso& p = pasos[i];
    SCOPED_TRACE(p.entrada);
    // The first entry is the one the load chose; the others come with the Down key.
    if (i == 0) w->CmbTC_Click();
    else Tecla(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC")), Qt::Key_Down);
    EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex(), i);
    EXPECT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().endsWith(QString::fromLatin1(p.entrada)));
    EXPECT_EQ(w->FNTC(), QString::fromLatin1(p.tipo));
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(campo("NUMERO"), QString::fromLatin1(p.numero));
    EXPECT_EQ(campo("LETRA"), QString::fromLatin1(p.letra));
    EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("TomaPedido")).Enabled(), p.tomaPedido);
  }
  // Walking through all the types must not raise a single box, even with no customer chosen yet.
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(" | ").toStdString();
}
