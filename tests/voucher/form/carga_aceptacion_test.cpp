// The acceptance of a source chosen for the voucher being entered, on the demo company and both
// engines: each kind of source (delivery notes, a return note, a note held for a delivery,
// orders prepared or not, budgets approved or not and taken over by a work order, work orders,
// transport delivery notes, the rest of an order left pending) under the configuration keys
// that decide it, the voucher type being entered and the operator's answers, gives its outcome,
// its messages and the window state it writes. A refused source leaves the window as it was.
// Then the locks that a load set, tried with real keys on a line typed by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <functional>
#include <optional>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "support/ConfiguracionBase.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"
#include "support/MenuDeVentana.h"

namespace {

using voucher::AceptacionOrigen;
using voucher::CargaPendiente;
using voucher::FrmMvVentas;
namespace Col = ::ColArticulos;

// The demo's sources of customer 1004 (schema/demo/consulta_pendientes.sql, carga_aceptacion.sql).
const char* const kRemito = "000900000001R";
// This note has two roles: Filas gives it a carrier, which the delivery data tests read, and it
// has the stock rows that the transport mode loads. The keys read as four digits of branch, eight
// of number and a letter, so 000900000003R is branch 0009, number 00000003, letter R.
const char* const kRemitoTransporte = "000900000003R";
const char* const kDevolucion = "000900000004R";
const char* const kRemitoReparto = "000900000005R";
// The same text is also the key of an approved budget and of a work order further down, so a key
// names a voucher only together with its type code.
const char* const kPedidoPreparado = "000900000001X";
const char* const kPedidoSinPreparar = "000900000002X";
const char* const kPresupuestoAprobado = "000900000001X";
const char* const kPresupuestoSinAprobar = "000900000002X";
const char* const kOrdenTrabajo = "000900000001X";

// The window state the acceptance may write, to compare field by field.
struct Estado {
  // De fills these fields by position, so their order here must match the order of its list. Two
  // neighbouring bools swapped in one place would still compile, and Diferencias would then report
  // the change under the wrong name.
  bool detalleRestringido, encabezadoBloqueado, codigosBloqueados, cantidadesBloqueadas, detalleSegunOrigen;
  bool remitoEnReparto, usaNPPreparadas, modificacionRemitos, modificacionTemporal;
  bool repartoMarcado, repartoHabilitado;
  // The number of grid rows is kept so that an acceptance which is refused, or which closes
  // without a source, is also shown to add or remove no line.
  int repartoOrigen, filas;
  QString complementoTransporte, datosTransporte, unegocioDestino, lblTC;
  QString sucursal, numero, letra, apSucursal, apNumero, apLetra;

  // Reads the state from the session objects and from the visible controls alike, because the
  // acceptance writes to both. The result holds copies, so a snapshot taken before the call is not
  // altered by what the call does to the window.
  static Estado De(FrmMvVentas& w) {
    const auto campo = [&](const char* c) { return w.TextoCampo(QString::fromLatin1(c)); };
    return {w.Comprobante.CargadoDesdeOrigen, w.Comprobante.EncabezadoBloqueado, w.Comprobante.CodigosFijos,
            w.Comprobante.CantidadesFijas, w.Comprobante.FacturandoNPPreparada, w.Entrega.RemitoEnReparto,
            w.Inicio.FacturaNPPreparadas, w.Inicio.EsModificacionRemitos, w.Comprobante.ModificacionRemitoPorCarga,
            qxtest::Control<QCheckBox>(w, QStringLiteral("ChkReparto"))->isChecked(), qxtest::Control<QCheckBox>(w, QStringLiteral("ChkReparto"))->isEnabled(), w.Cabecera.IdRepartoRM, w.MSFlexGrid2->Rows(),
            w.Entrega.AP_IdComplemento, w.Cabecera.LugarEntrega, w.Inicio.gUnegocioDestino, qxtest::Control<QLabel>(w, QStringLiteral("lblTC"))->text(),
            campo("SUCURSAL"), campo("NUMERO"), campo("LETRA"), campo("AP_SUCURSAL"), campo("AP_NUMERO"),
            campo("AP_LETRA")};
  }
  // The fields that differ, by name.
  QStringList Diferencias(const Estado& o) const {
    // An empty list means that both snapshots agree. The test compares this list with an empty one
    // instead of comparing the structs, so a failure prints the names of the fields that changed.
    QStringList d;
    const auto b = [&](const char* n, bool x, bool y) {
      if (x != y) d << QString::fromLatin1(n);
    };
    // Takes QVariant so that the int fields and the text fields share one comparison. It prints
    // both values, the older first when called as antes.Diferencias(despues); for a bool the name
    // is enough, since the other value follows from it.
    const auto t = [&](const char* n, const QVariant& x, const QVariant& y) {
      if (x != y) d << QString::fromLatin1(n) + QStringLiteral(" '") + x.toString() + QStringLiteral("' / '") + y.toString() + QStringLiteral("'");
    };
    b("DetalleRestringido", detalleRestringido, o.detalleRestringido);
    b("EncabezadoBloqueado", encabezadoBloqueado, o.encabezadoBloqueado);
    b("CodigosBloqueados", codigosBloqueados, o.codigosBloqueados);
    b("CantidadesBloqueadas", cantidadesBloqueadas, o.cantidadesBloqueadas);
    b("DetalleSegunOrigen", detalleSegunOrigen, o.detalleSegunOrigen);
    b("RemitoEnReparto", remitoEnReparto, o.remitoEnReparto);
    b("UsaNPPreparadas", usaNPPreparadas, o.usaNPPreparadas);
    b("EsModificacionRemitos", modificacionRemitos, o.modificacionRemitos);
    b("ModificacionRemitosTemporal", modificacionTemporal, o.modificacionTemporal);
    b("ChkReparto ticked", repartoMarcado, o.repartoMarcado);
    b("ChkReparto enabled", repartoHabilitado, o.repartoHabilitado);
    t("Cabecera.IdRepartoRM", repartoOrigen, o.repartoOrigen);
    t("grid rows", filas, o.filas);
    t("ComplementoTransporte", complementoTransporte, o.complementoTransporte);
    t("DatosTransporte", datosTransporte, o.datosTransporte);
    t("gUnegocioDestino", unegocioDestino, o.unegocioDestino);
    t("lblTC", lblTC, o.lblTC);
    t("SUCURSAL", sucursal, o.sucursal);
    t("NUMERO", numero, o.numero);
    t("LETRA", letra, o.letra);
    t("AP_SUCURSAL", apSucursal, o.apSucursal);
    t("AP_NUMERO", apNumero, o.apNumero);
    t("AP_LETRA", apLetra, o.apLetra);
    return d;
  }
};

// Fixture for the acceptance alone, run once for each engine named in the instantiation at the
// end. It adds rows to the demo data, puts the window in a neutral state for a voucher type and
// writes configuration keys. The table test uses one window for its whole list of cases, so Nuevo
// has to undo whatever a case may leave behind.
class Aceptacion : public qxtest::VentanaDemo {
 protected:
  // The rows that the demo data lacks for these cases. The annulled note 000900000006R gets a
  // header and a stock row, because the ordinary load and the transport load are both tried with
  // it and must both refuse it.
  void Filas() override {
    // A delivery note the annulment marked, a work order made from the approved budget and one
    // annulled, made from the budget not approved; the carrier a note was saved with.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, IDREPARTO, "
        "UNEGOCIO, SUCURSAL, NUMERO, LETRA, FINALIZADA, USUARIO) VALUES ('RM', '000900000006R', 0, '14/06/2026', '1004', "
        "'LIBRERIA O''HIGGINS', 1210, 1, 0, '   1', '0009', '00000006', 'R', 0, 'MOSTRADOR')"));
    // TCORIGEN, COMPROBANTEORIGEN and COMPLEMENTOORIGEN tie this work order to budget PR
    // 000900000001X. It is the order that the question about invoicing the work order instead of
    // the budget must name.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, IDREPARTO, "
        "UNEGOCIO, SUCURSAL, NUMERO, LETRA, FINALIZADA, USUARIO, TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN) VALUES "
        "('OT', '000900000002X', 0, '14/06/2026', '1004', 'LIBRERIA O''HIGGINS', 2420, 0, 0, '   1', '0009', "
        "'00000002', 'X', 0, 'MOSTRADOR', 'PR', '000900000001X', 0)"));
    // Tied to budget PR 000900000002X in the same way but with ANULADA at 1, so that budget must
    // load as a budget, with no question about a work order.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, IDREPARTO, "
        "UNEGOCIO, SUCURSAL, NUMERO, LETRA, FINALIZADA, USUARIO, TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN) VALUES "
        "('OT', '000900000003X', 0, '14/06/2026', '1004', 'LIBRERIA O''HIGGINS', 2420, 1, 0, '   1', '0009', "
        "'00000003', 'X', 0, 'MOSTRADOR', 'PR', '000900000002X', 0)"));
    // The acceptance joins these two columns into Cabecera.LugarEntrega. Note 000900000001R serves
    // as the opposite case, where an earlier delivery text has to survive.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET TRANSPORTE_NOMBRE = 'EXPRESO DEL SUR', TRANSPORTE_DOMICILIO = "
                                  "'RUTA 9 KM 12' WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000003R'"));
    // The annulled note's stock row, for the transport mode.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDCAJA, IDDEPOSITO, IDARTICULO, "
        "DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, CUENTAPROVEEDOR, PRECIOVENTA, IMPORTE_S_IVA, COSTO, "
        "EQUIV_UDBASE, UNEGOCIO, REVISADO, IDVIAJE, ANULADO) VALUES ('RM', '000900000006R', 0, 1, '14/06/2026', '   1', "
        "'   1', '                        9', 'TIZA BLANCA CAJA X 12', '   1', -1, -1, '   1', '1004', 2000, 2000, 0, 1, "
        "'   1', 0, 'TTE', 1)"));
  }
  // The base class opens the window first. If it skipped the test or failed, the code below must
  // not run, since it uses the window at once.
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The type code is the last word of each item, which is how Tipo finds it. FC is not added
    // here, although most cases enter one.
    for (const char* t : {"Nota de Credito                              NC", "Remito                              RM",
                          "Nota de Pedido                              NP"}) {
      qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QString::fromLatin1(t));
    }
    InicializaGrillas();
  }
  // Errors that the scripted operator recorded become test failures here, even when every
  // expectation in the test body held. They are read before the base class takes the fixture down.
  void TearDown() override {
    for (const QString& e : puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
    VentanaDemo::TearDown();
  }
  // Selects the item whose text after the last space equals the code, so "Remito ... RM" answers
  // to RM. When no item matches, the current type stays selected and nothing is reported, so a new
  // type used in a case must first be in the combo.
  void Tipo(const char* tc) {
    for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
      if (qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String(tc)) qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(i);
    }
  }
  // The configuration key as the configuration program writes it; nullptr: no row.
  void Clave(const char* clave, const char* valor) {
    // The old row goes first, so a key set twice has one row holding the latest value. With a null
    // value the delete is all that happens, which gives the state of a key that was never
    // configured.
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(QLatin1String(clave)));
    if (valor) qxtest::PoneConfiguracion(*base, clave, valor);
    // The settings are cached for the session. Without emptying the cache the window could go on
    // answering with the value of the previous case.
    session::EstadoConfiguracion::Actual().Cache.Vaciar();
  }
  // The window as a new voucher of type `tc` starts it (the state the acceptance writes, neutral).
  void Nuevo(const char* tc) {
    Tipo(tc);
    // The resets come before the single assignments below them, so that the values set by hand are
    // the ones that remain. A case then adds its own keys and state on top of this.
    w->Comprobante.Reset();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Entrega.ReiniciaComprobante();
    w->Cabecera.Reset();
    // These modes change which rules the acceptance applies. A case that sets EsRemitoTR, for
    // example, would otherwise make the next delivery note load as a transport note.
    w->Inicio.EsModificacionRemitos = w->Inicio.EsRemitoTR = w->Inicio.EsRemitosReparto = false;
    w->Inicio.FacturaNPPreparadas = false;
    w->Inicio.gUnegocioDestino.clear();
    w->Cabecera.IdRepartoRM = 0;
    w->Entrega.AP_IdComplemento.clear();
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->clear();
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(false);
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setEnabled(true);
    // A pending order noted here makes the acceptance replace the chosen source with that order,
    // as the case of the pending rest shows. Left filled, it would redirect the cases that follow.
    w->gCmnCpte().NPP_Cliente.clear();
    w->gCmnCpte().NPP_IDCpte.clear();
    // The voucher's own number and the number it applies to are both blanked, so a value found in
    // them after the call was written by that call.
    for (const char* c : {"SUCURSAL", "NUMERO", "LETRA", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) {
      w->PoneCampo(QString::fromLatin1(c), QString());
    }
    // Removes the rows of the four keys that the cases set. A case that lists no key therefore
    // runs with the defaults, not with the values of the case before it. A case that uses another
    // key must have it added here.
    for (const char* c : {"ModificaFaturaDeRemito", "ModificaFaturaDeOT", "NPSinAprobar", "FacturaNPPreparadas"}) {
      Clave(c, nullptr);
    }
    // Gives the prepared order its positive total again after the cases that saved it as -3630.
    // Without this a later invoice of that order would be refused for its negative total.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = 3630 WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'")
                       .arg(QLatin1String(kPedidoPreparado)));
  }

};

// One row of the table test. The fields are filled by position, in this order. The test applies
// claves, then prepara, then queues respuestas, runs the acceptance and compares the rest.
struct Caso {
  const char* nombre;
  const char* tipo;  // the voucher being entered
  const char* tc;
  const char* clave;
  std::vector<std::pair<const char*, const char*>> claves;
  // Runs after Nuevo and after the keys, but before the first snapshot, so what it presets counts
  // as the state that a refusal must preserve.
  std::function<void(FrmMvVentas&)> prepara;
  // Every answer listed must be used up. An answer too many means that an expected question was
  // not asked, and the test fails on it.
  std::vector<int> respuestas;  // the operator's answers, in order
  AceptacionOrigen esperada;
  // Points to an empty text, not to null, when no box is expected, because the test reads its
  // first character to decide. An empty text also asserts that no box at all was shown.
  const char* mensaje;          // part of the last message shown; "" when none
  const char* titulo;
  int icono;
  // Runs for refused sources too, and receives the load itself because the acceptance may change
  // its type, key and complement, or attach the source's rows to it.
  std::function<void(FrmMvVentas&, const CargaPendiente&)> verifica;
  // Needed for outcomes other than a refusal, such as closing because the source has no header or
  // no stock rows. Closing alone does not imply an untouched window, since an accepted transport
  // note also closes and writes its locks.
  bool nadaCambia = false;  // the window state stays as it was (always so for a refusal)
};

TEST_P(Aceptacion, EachSourceIsRefusedCopiedOrClosedAsItsKindAndTheConfigurationSay) {
  const auto nada = [](FrmMvVentas&) {};
  // The prepared order saved with a negative total.
  const auto negativo = [this](FrmMvVentas&) {
    // Changes the saved order in the database, not the window, because the sign of the total is
    // read from the source. Nuevo restores it before the next case.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = -3630 WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'")
                       .arg(QLatin1String(kPedidoPreparado)));
  };
  const auto sinCambios = [](FrmMvVentas&, const CargaPendiente&) {};
  // Builds a check with the three expected flags captured by value, since the returned function is
  // called long after this call has ended. The arguments stand for the line lock, the header lock
  // and the prepared order flag; the locks on codes and quantities are not compared here.
  const auto locks = [](bool detalle, bool encabezado, bool segun) {
    return [=](FrmMvVentas& v, const CargaPendiente&) {
      EXPECT_EQ(v.Comprobante.CargadoDesdeOrigen, detalle);
      EXPECT_EQ(v.Comprobante.EncabezadoBloqueado, encabezado);
      EXPECT_EQ(v.Comprobante.FacturandoNPPreparada, segun);
    };
  };
  // Compares the three parts of the voucher that the new one applies to. For 000900000001R they
  // are 0009, 00000001 and R. The captured pointers come from string literals, so they stay valid
  // in the returned function.
  const auto aplicaA = [](const char* suc, const char* num, const char* let) {
    return [=](FrmMvVentas& v, const CargaPendiente&) {
      EXPECT_EQ(v.TextoCampo(QStringLiteral("AP_SUCURSAL")), QLatin1String(suc));
      EXPECT_EQ(v.TextoCampo(QStringLiteral("AP_NUMERO")), QLatin1String(num));
      EXPECT_EQ(v.TextoCampo(QStringLiteral("AP_LETRA")), QLatin1String(let));
    };
  };
  // Joins two checks into one so that a case can reuse locks or aplicaA and add its own. Both are
  // copied into the result, and the second runs even if an expectation in the first failed.
  const auto y = [](auto a, auto b) {
    return [=](FrmMvVentas& v, const CargaPendiente& c) {
      a(v, c);
      b(v, c);
    };
  };
  constexpr int kCritico = ui::vbCritical, kInfo = ui::vbInformation, kPregunta = ui::vbQuestion;
  const char* const kAviso = "Aviso al Operador";
  const char* const kAnulado = "El Comprobante seleccionado fue anulado previamente!!!!";

  // The table is built inside the test because one of its functions captures this to reach the
  // database. Cases that differ in one condition stand side by side, so a changed rule shows as
  // one failing neighbour.
  const std::vector<Caso> casos = {
      // The source's header.
      {"annulled delivery note", "FC", "RM", "000900000006R", {}, nada, {}, AceptacionOrigen::Rechazada, kAnulado,
       "Aviso al Operador!!!", kCritico, sinCambios},
      {"no header row", "FC", "RM", "000900000099R", {}, nada, {}, AceptacionOrigen::Cierre, "", "", 0,
       [](FrmMvVentas&, const CargaPendiente& c) { EXPECT_FALSE(c.Origen); }, true},
      {"another kind goes to the copy unchecked", "FC", "FP", "000900000001X", {{"ModificaFaturaDeRemito", "NO"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0,
       y(locks(false, false, false), [](FrmMvVentas&, const CargaPendiente& c) { EXPECT_TRUE(c.Origen); })},
      // The distribution centre's business unit.
      {"source of the distribution centre", "FC", "RM", kRemito, {},
       [](FrmMvVentas& v) { v.Comprobante.CuentaCtroDist = QStringLiteral("1004"); }, {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_EQ(v.Inicio.gUnegocioDestino, QStringLiteral("   1")); }},
      {"source of another account", "FC", "RM", kRemito, {},
       [](FrmMvVentas& v) {
         // The source belongs to account 1004, so with 2101 as the distribution centre it is not
         // the centre's own, and the unit preset to 7 must stay. In the case before this one the
         // accounts match and the source's unit 1 is taken over.
         v.Comprobante.CuentaCtroDist = QStringLiteral("2101");
         v.Inicio.gUnegocioDestino = QStringLiteral("   7");
       },
       {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_EQ(v.Inicio.gUnegocioDestino, QStringLiteral("   7")); }},
      {"no distribution centre configured", "FC", "RM", kRemito, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_TRUE(v.Inicio.gUnegocioDestino.isEmpty()); }},
      // The carrier.
      {"source naming a carrier", "FC", "RM", kRemitoTransporte, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) {
         // The name is widened to 100 by the same helper before the address is joined to it with
         // no separator, so whoever splits the text relies on that width and not on a mark between
         // the parts.
         EXPECT_EQ(v.Cabecera.LugarEntrega, util::TextoAncho(QStringLiteral("EXPRESO DEL SUR"), 100) +
                                                 QStringLiteral("RUTA 9 KM 12"));
       }},
      {"source naming no carrier", "FC", "RM", kRemito, {},
       [](FrmMvVentas& v) { v.Cabecera.LugarEntrega = QStringLiteral("MOSTRADOR"); }, {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_EQ(v.Cabecera.LugarEntrega, QStringLiteral("MOSTRADOR")); }},
      // Delivery notes.
      {"invoice of a delivery note", "FC", "RM", kRemito, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       y(locks(false, false, false), aplicaA("0009", "00000001", "R"))},
      {"invoice of a delivery note, lines locked", "FC", "RM", kRemito, {{"ModificaFaturaDeRemito", "no"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, y(locks(true, true, false), aplicaA("0009", "00000001", "R"))},
      {"invoice of a return note", "FC", "RM", kDevolucion, {{"ModificaFaturaDeRemito", "NO"}},
       [](FrmMvVentas& v) { v.Comprobante.CuentaCtroDist = QStringLiteral("1004"); }, {}, AceptacionOrigen::Rechazada,
       "Para procesar un Remito con total en negativo debe generar una Nota de Credito", kAviso, kInfo, sinCambios},
      {"credit note of a return note", "NC", "RM", kDevolucion, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       y(locks(true, false, true), [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_EQ(v.Cabecera.IdRepartoRM, -99); })},
      {"credit note of a delivery note", "NC", "RM", kRemito, {}, nada, {}, AceptacionOrigen::Rechazada,
       "Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)", kAviso, kInfo,
       sinCambios},
      {"delivery note of a delivery note, No", "RM", "RM", kRemito, {}, nada, {ui::vbNo}, AceptacionOrigen::Rechazada,
       "No se permite generar un remito de un remito!!!\r\n-DESEA MODIFICARLO?", "AVISO AL OPERADOR", kPregunta,
       sinCambios},
      {"delivery note of a delivery note, Yes", "RM", "RM", kRemito, {{"ModificaFaturaDeRemito", "NO"}}, nada, {ui::vbYes},
       AceptacionOrigen::Copia, "DESEA MODIFICARLO?", "AVISO AL OPERADOR", kPregunta,
       y(locks(false, false, false), [](FrmMvVentas& v, const CargaPendiente&) {
         // Answering Yes turns the load into a change of that same note, so its number goes into
         // the voucher's own fields and the applied-to number stays empty. The line locks stay off
         // although ModificaFaturaDeRemito is NO.
         EXPECT_EQ(v.TextoCampo(QStringLiteral("SUCURSAL")), QStringLiteral("0009"));
         EXPECT_EQ(v.TextoCampo(QStringLiteral("NUMERO")), QStringLiteral("00000001"));
         EXPECT_EQ(v.TextoCampo(QStringLiteral("LETRA")), QStringLiteral("R"));
         EXPECT_TRUE(v.TextoCampo(QStringLiteral("AP_NUMERO")).isEmpty());
         // The first flag is the edit mode itself, the second records that this load switched it
         // on. Inicializa later needs the second to know whether the mode ends with the voucher.
         EXPECT_TRUE(v.Inicio.EsModificacionRemitos);
         EXPECT_TRUE(v.Comprobante.ModificacionRemitoPorCarga);
       })},
      {"a return note into a delivery note, Yes to the question", "RM", "RM", kDevolucion, {}, nada, {ui::vbYes},
       AceptacionOrigen::Rechazada, "Para procesar un Remito con total en negativo", kAviso, kInfo, sinCambios},
      {"delivery note in the edit of delivery notes", "RM", "RM", kRemito, {},
       [](FrmMvVentas& v) { v.Inicio.EsModificacionRemitos = true; }, {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente&) {
         EXPECT_EQ(v.TextoCampo(QStringLiteral("NUMERO")), QStringLiteral("00000001"));
         // The mode was on before the load, so no question is asked and the load does not claim
         // the switch. Claiming it would make the window leave the operator's own mode at the next
         // voucher.
         EXPECT_FALSE(v.Comprobante.ModificacionRemitoPorCarga);
       }},
      {"invoice of a note held for a delivery", "FC", "RM", kRemitoReparto, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       y(locks(true, false, false), [](FrmMvVentas& v, const CargaPendiente&) {
         // A note held for a delivery forces the delivery box on and disables it, so the operator
         // cannot untick it. The lines are locked as well, here without any configuration key.
         EXPECT_TRUE(v.Entrega.RemitoEnReparto);
         EXPECT_TRUE(qxtest::Control<QCheckBox>(v, QStringLiteral("ChkReparto"))->isChecked());
         EXPECT_FALSE(qxtest::Control<QCheckBox>(v, QStringLiteral("ChkReparto"))->isEnabled());
       })},
      {"delivery notes for deliveries", "FC", "RM", kRemito, {}, [](FrmMvVentas& v) { v.Inicio.EsRemitosReparto = true; }, {},
       AceptacionOrigen::Copia, "", "", 0,
       y(locks(false, false, false), [](FrmMvVentas& v, const CargaPendiente&) {
         // The mode for delivery notes writes the same three values for an ordinary note, but
         // leaves the lines unlocked. The box and the lock are therefore decided separately.
         EXPECT_TRUE(v.Entrega.RemitoEnReparto);
         EXPECT_TRUE(qxtest::Control<QCheckBox>(v, QStringLiteral("ChkReparto"))->isChecked());
         EXPECT_FALSE(qxtest::Control<QCheckBox>(v, QStringLiteral("ChkReparto"))->isEnabled());
       })},
      // Orders.
      {"invoice of an order", "FC", "NP", kPedidoSinPreparar, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       locks(false, false, false)},
      {"invoice of an order, lines locked", "FC", "NP", kPedidoPreparado, {{"ModificaFaturaDeRemito", "NO"}},
       [](FrmMvVentas& v) { v.Comprobante.EncabezadoBloqueado = true; }, {}, AceptacionOrigen::Copia, "", "", 0,
       locks(true, false, false)},
      {"invoice of a prepared order", "FC", "NP", kPedidoPreparado, {{"FacturaNPPreparadas", "si"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0,
       y(locks(false, false, true), [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_TRUE(v.Inicio.FacturaNPPreparadas); })},
      {"invoice of an order not prepared", "FC", "NP", kPedidoSinPreparar,
       {{"FacturaNPPreparadas", "SI"}, {"ModificaFaturaDeRemito", "NO"}}, nada, {}, AceptacionOrigen::Rechazada,
       "No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente", "Imposible Facturar NP", kCritico,
       sinCambios},
      {"order of an order not prepared", "NP", "NP", kPedidoSinPreparar, {{"FacturaNPPreparadas", "SI"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0,
       y(locks(false, false, false), [](FrmMvVentas& v, const CargaPendiente&) { EXPECT_TRUE(v.Inicio.FacturaNPPreparadas); })},
      {"invoice of an order of negative total", "FC", "NP", kPedidoPreparado, {}, negativo, {}, AceptacionOrigen::Rechazada,
       "Para procesar un Pedido con total en negativo debe generar una Nota de Credito", kAviso, kInfo, sinCambios},
      {"credit note of an order of negative total, prepared", "NC", "NP", kPedidoPreparado, {{"FacturaNPPreparadas", "SI"}},
       negativo, {}, AceptacionOrigen::Copia, "", "", 0, locks(false, false, true)},
      {"the rest of an order left pending", "FC", "RM", kRemito, {},
       [](FrmMvVentas& v) {
         // Both the customer and the order are given, and the customer is the one of the chosen
         // delivery note.
         v.gCmnCpte().NPP_Cliente = QStringLiteral("1004");
         v.gCmnCpte().NPP_IDCpte = QLatin1String(kPedidoPreparado);
       },
       {}, AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas& v, const CargaPendiente& c) {
         // The load came in as RM 000900000001R and must leave as NP 000900000001X, so the caller
         // goes on with the order. The caller has to read the type and key again after the
         // acceptance instead of keeping the ones it passed.
         EXPECT_EQ(c.TC, QStringLiteral("NP"));
         EXPECT_EQ(c.IdComprobante, QLatin1String(kPedidoPreparado));
         EXPECT_EQ(c.IdComplemento, QStringLiteral("0"));
         EXPECT_TRUE(v.TextoCampo(QStringLiteral("AP_NUMERO")).isEmpty()) << "the order rules, not the delivery note's";
       }},
      // Budgets and work orders.
      {"budget not approved, approval asked", "FC", "PR", kPresupuestoSinAprobar, {{"NPSinAprobar", "NO"}}, nada, {},
       AceptacionOrigen::Rechazada, "El Comprobante seleccionado no fue aprobado!!!!", "Aviso al Operador!!!", kCritico,
       sinCambios},
      {"budget not approved, approval not asked", "FC", "PR", kPresupuestoSinAprobar, {{"NPSinAprobar", "SI"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0,
       [](FrmMvVentas&, const CargaPendiente& c) { EXPECT_EQ(c.TC, QStringLiteral("PR")) << "its work order is annulled"; }},
      {"budget of a work order, Yes", "FC", "PR", kPresupuestoAprobado, {{"NPSinAprobar", "NO"}}, nada, {ui::vbYes},
       AceptacionOrigen::Copia,
       "El Presupuesto Seleccionado ( 000900000001X ) esta incluido en la Orden de Trabajo ( 000900000002X) Desea "
       "Realizar la Factura en base a la Orden de Trabajo ?",
       "Aviso al operador", kPregunta,
       [](FrmMvVentas&, const CargaPendiente& c) {
         // The budget went in as PR 000900000001X, and Yes replaces it with the work order that
         // Filas tied to it.
         EXPECT_EQ(c.TC, QStringLiteral("OT"));
         EXPECT_EQ(c.IdComprobante, QStringLiteral("000900000002X"));
         // Compared as a number, because the complement is now read from the work order's row and
         // its text form, with or without a leading space, does not matter here.
         EXPECT_EQ(vb::Val(c.IdComplemento), 0.0);
       }},
      {"budget of a work order, No", "FC", "PR", kPresupuestoAprobado, {}, nada, {ui::vbNo}, AceptacionOrigen::Copia,
       "esta incluido en la Orden de Trabajo", "Aviso al operador", kPregunta,
       [](FrmMvVentas&, const CargaPendiente& c) {
         EXPECT_EQ(c.TC, QStringLiteral("PR"));
         EXPECT_EQ(c.IdComprobante, QLatin1String(kPresupuestoAprobado));
         // After No the load must be exactly what was passed in, including the leading space of
         // the complement.
         EXPECT_EQ(c.IdComplemento, QStringLiteral(" 0"));
       }},
      {"work order, locks configured", "FC", "OT", kOrdenTrabajo, {{"ModificaFaturaDeOT", "NO"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, locks(true, true, false)},
      {"work order clears the locks of an earlier load", "FC", "OT", kOrdenTrabajo, {{"ModificaFaturaDeOT", "SI"}},
       [](FrmMvVentas& v) { v.Comprobante.CargadoDesdeOrigen = v.Comprobante.EncabezadoBloqueado = true; }, {},
       AceptacionOrigen::Copia, "", "", 0, locks(false, false, false)},
      // Transport delivery notes.
      {"transport note", "RM", "RM", kRemitoTransporte, {}, [](FrmMvVentas& v) { v.Inicio.EsRemitoTR = true; }, {},
       AceptacionOrigen::Cierre, "", "", 0,
       y(aplicaA("0009", "00000003", "R"), [](FrmMvVentas& v, const CargaPendiente& c) {
         // A transport note locks the lines, the codes and the quantities together, which the
         // ordinary invoice of a delivery note does not do.
         EXPECT_TRUE(v.Comprobante.CargadoDesdeOrigen);
         EXPECT_TRUE(v.Comprobante.CodigosFijos);
         EXPECT_TRUE(v.Comprobante.CantidadesFijas);
         EXPECT_EQ(v.Entrega.AP_IdComplemento, QStringLiteral(" 0"));
         // The outcome is Cierre, so no ordinary copy follows, and the acceptance itself has to
         // name the source's type on the label.
         EXPECT_EQ(qxtest::Control<QLabel>(v, QStringLiteral("lblTC"))->text(), QStringLiteral("RM"));
         // Stops before a null source is read on the next line. Inside this function the assertion
         // leaves only the check, and the loop goes on to the next case.
         ASSERT_TRUE(c.Origen);
         EXPECT_EQ(util::TextoCampo(c.Origen->Fields(QStringLiteral("IDVIAJE"))).trimmed(), QStringLiteral("TTE"))
             << "the stock rows are the source";
       })},
      {"annulled transport note", "RM", "RM", "000900000006R", {}, [](FrmMvVentas& v) { v.Inicio.EsRemitoTR = true; }, {},
       AceptacionOrigen::Rechazada, kAnulado, "Aviso al Operador!!!", kCritico, sinCambios},
      {"transport note without stock rows", "RM", "RM", kRemito, {}, [](FrmMvVentas& v) { v.Inicio.EsRemitoTR = true; }, {},
       AceptacionOrigen::Cierre, "", "", 0, sinCambios, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The order matters: Nuevo deletes the configuration rows and resets the modes, so the keys
    // and the preparation of the case must come after it.
    Nuevo(c.tipo);
    for (const auto& [clave, valor] : c.claves) Clave(clave, valor);
    c.prepara(*w);
    // Discards the boxes of the previous case before new answers are queued, so that the message
    // checks below see only what this acceptance shows.
    puesto.operador.Limpiar();
    for (int r : c.respuestas) puesto.operador.ResponderMsgBox(r);
    // Taken after the preparation and right before the call, so any difference found later comes
    // from the acceptance and not from the setup.
    const Estado antes = Estado::De(*w);
    CargaPendiente carga;
    carga.TC = QLatin1String(c.tc);
    carga.IdComprobante = QLatin1String(c.clave);
    carga.IdComplemento = QStringLiteral(" 0");
    EXPECT_EQ(voucher::ComandoCargaPendientes(*w).CargaAceptacion(carga), c.esperada);
    // Checked for every case, with or without answers. It catches a question that was silently
    // dropped even when the outcome is still the expected one.
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    if (*c.mensaje) {
      // Guards the read of the last box below. As it is a fatal assertion in the test body, a
      // failure here also ends the test, and the cases after it do not run.
      ASSERT_FALSE(puesto.operador.Mostradas().empty());
      const auto caja = puesto.operador.Ultima();
      EXPECT_TRUE(caja.prompt.contains(QLatin1String(c.mensaje))) << caja.prompt.toStdString();
      EXPECT_EQ(caja.titulo, QLatin1String(c.titulo));
      EXPECT_EQ(caja.icono, c.icono);
    } else {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << qxtest::VentanaDemo::Mensajes();
    }
    const Estado despues = Estado::De(*w);
    // The comparison covers every field of Estado. An acceptance that wrote a number or a lock
    // first and refused afterwards would fail here, even with the right message and outcome.
    if (c.esperada == AceptacionOrigen::Rechazada || c.nadaCambia) {
      EXPECT_EQ(antes.Diferencias(despues), QStringList()) << "a refused or missing source changes nothing";
    }
    c.verifica(*w, carga);
  }
}

// Loads a note, adds leftover locks by hand and starts the next voucher with Inicializa. The point
// that needs care is the edit mode, which must end when the load switched it on and stay when the
// window was already in it.
TEST_P(Aceptacion, TheNextVoucherStartsWithoutWhatALoadWrote) {
  for (bool modoEdicion : {false, true}) {
    SCOPED_TRACE(modoEdicion ? "started to edit delivery notes" : "switched to the edit by the load");
    Nuevo("RM");
    w->Inicio.EsModificacionRemitos = modoEdicion;
    puesto.operador.Limpiar();
    // The question comes only when the window is not yet in the edit mode. An answer queued in the
    // other round would stay unused.
    if (!modoEdicion) puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("DESEA MODIFICARLO?"));
    CargaPendiente carga;
    carga.TC = QStringLiteral("RM");
    // This note names a carrier, so the acceptance fills LugarEntrega. With a note that has no
    // carrier the later check for an empty text would prove nothing.
    carga.IdComprobante = QLatin1String(kRemitoTransporte);
    carga.IdComplemento = QStringLiteral(" 0");
    ASSERT_EQ(voucher::ComandoCargaPendientes(*w).CargaAceptacion(carga), AceptacionOrigen::Copia);
    // Both rounds reach the same mode by different ways, so the different results after Inicializa
    // can come only from the record of who switched it.
    ASSERT_TRUE(w->Inicio.EsModificacionRemitos);
    ASSERT_FALSE(w->Cabecera.LugarEntrega.isEmpty());
    // Locks an earlier load of the same voucher left.
    w->Comprobante.CargadoDesdeOrigen = w->Comprobante.EncabezadoBloqueado = w->Comprobante.CodigosFijos = true;
    // The load above does not set these locks itself. They are raised by hand so that each of the
    // checks after Inicializa starts from true.
    w->Comprobante.CantidadesFijas = w->Comprobante.FacturandoNPPreparada = w->Entrega.RemitoEnReparto = true;
    w->Inicializa();
    EXPECT_FALSE(w->Comprobante.CargadoDesdeOrigen);
    EXPECT_FALSE(w->Comprobante.EncabezadoBloqueado);
    EXPECT_FALSE(w->Comprobante.CodigosFijos);
    EXPECT_FALSE(w->Comprobante.CantidadesFijas);
    EXPECT_FALSE(w->Comprobante.FacturandoNPPreparada);
    EXPECT_FALSE(w->Entrega.RemitoEnReparto);
    EXPECT_TRUE(w->Cabecera.LugarEntrega.isEmpty()) << "the carrier data";
    EXPECT_FALSE(w->Comprobante.ModificacionRemitoPorCarga);
    // In the first round the load switched the mode on, so it must be false again. In the second
    // it was on from the start and must still be true.
    EXPECT_EQ(w->Inicio.EsModificacionRemitos, modoEdicion) << "only the load's switch lasts one voucher";
  }
}

// ------------------------------------------------------------------ the locks, with real keys

class BloqueosCarga : public Aceptacion {
 protected:
  // An invoice of 1004 with one line typed by hand: article 6, 2 units at its list price (6000);
  // what remains to apply of its source line is 2, as the copy writes it.
  void Comprobante(const char* tipo) {
    // Comes first because it resets the window and the configuration. For the same reason a test
    // sets its keys and modes after calling Comprobante, never before.
    Nuevo(tipo);
    PreparaComprobanteAMano();
    ClienteConClave("1004");
    // The helper can fail fatally, and a fatal assertion leaves only the function it stands in.
    // This wrapper passes the failure on, so the test does not go on with a grid that has no line.
    ASSERT_NO_FATAL_FAILURE(Linea("6", "2", "6000"));
    ASSERT_EQ(w->MSFlexGrid2->TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("6")) << Mensajes();
    // The quantity rule reads this hidden column to know how much may still be taken. The line was
    // typed by hand and not copied from a source, so the test has to supply it.
    w->MSFlexGrid2->SetTextMatrix(1, Col::AuxRestoPorAplicar, QStringLiteral("2"));
    puesto.operador.Limpiar();
  }
  void Carga(const char* tc, const char* clave) {
    // Runs the acceptance without the copy that follows it in the window. The locks are therefore
    // real, while the line they act on is the one typed by Comprobante.
    CargaPendiente carga;
    carga.TC = QLatin1String(tc);
    carga.IdComprobante = QLatin1String(clave);
    carga.IdComplemento = QStringLiteral(" 0");
    // Copia and Cierre both count as loaded, because the transport note closes after setting its
    // locks. The assertion is fatal, so callers wrap this method as they do Comprobante.
    ASSERT_NE(voucher::ComandoCargaPendientes(*w).CargaAceptacion(carga), AceptacionOrigen::Rechazada) << Mensajes();
    // The copy names the source's kind.
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QLatin1String(tc));
    puesto.operador.Limpiar();
  }
  // The text typed into the cell (fila, col) of the article grid and Enter; the cell's text after.
  QString EscribeEnCelda(int col, const QString& texto) {
    // Gives the grid the focus and lets Qt deliver it before the cell is chosen, since the keys go
    // to whatever has the focus. The row is always 1, the line that Comprobante typed.
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(1, col);
    QApplication::processEvents();
    Escribe(texto);
    QApplication::processEvents();
    // Reads the stored cell and not the editor. When a lock rejects the keys or the value is
    // refused, the caller gets the old text back, and that is how the tests tell open from locked.
    return w->MSFlexGrid2->TextMatrix(1, col).trimmed();
  }
  // Sends one key with no text to the first line and returns the number of rows afterwards. Insert
  // shows in that number, but a Delete that only blanks the line does not, so callers that press
  // Delete also look at the code.
  int TeclaEnGrilla(int tecla) {
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(1, Col::Codigo);
    Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), tecla, QString());
    QApplication::processEvents();
    return w->MSFlexGrid2->Rows();
  }
};

TEST_P(BloqueosCarga, TheLocksOfALoadHoldAgainstTheOperatorsKeys) {
  struct CasoTeclas {
    const char* nombre;
    const char* tipo;
    const char* tc;
    const char* clave;
    std::function<void(FrmMvVentas&)> prepara;
    // True means that the operator's key must have its effect: a new code is stored, a new
    // quantity is stored, Insert adds a row. The work order case shows that they are separate,
    // since its quantity stays open while codes and rows are locked.
    bool codigoLibre, cantidadLibre, filasLibres;
  } casos[] = {
      {"no lock", "FC", "RM", kRemito, [](FrmMvVentas&) {}, true, true, true},
      {"work order with ModificaFaturaDeOT NO", "FC", "OT", kOrdenTrabajo, [](FrmMvVentas&) {}, false, true, false},
      {"credit note of a return note", "NC", "RM", kDevolucion, [](FrmMvVentas&) {}, false, false, false},
      {"transport note", "RM", "RM", kRemitoTransporte, [](FrmMvVentas& v) { v.Inicio.EsRemitoTR = true; }, false, false,
       false},
  };
  for (const CasoTeclas& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Comprobante(c.tipo));
    // Set for every case, though only the work order is expected to react. The case without locks
    // thus also shows that this key does not reach a delivery note.
    Clave("ModificaFaturaDeOT", "NO");
    // Placed after Comprobante, whose reset would turn the transport mode off again, and before
    // the load, which reads the mode.
    c.prepara(*w);
    ASSERT_NO_FATAL_FAILURE(Carga(c.tc, c.clave));
    // The first line as the copy writes it (the transport note's own copy writes its lines).
    w->MSFlexGrid2->SetTextMatrix(1, Col::Codigo, QStringLiteral("6"));
    // Puts the quantity back to 2 whatever the load did to the line, so that the 1 typed later is
    // a real change.
    w->MSFlexGrid2->SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
    const int filas = w->MSFlexGrid2->Rows();
    // The left side is true when Insert changed the number of rows, and that must agree with
    // filasLibres. A row that was added is removed before the cells are tried.
    EXPECT_EQ(TeclaEnGrilla(Qt::Key_Insert) != filas, c.filasLibres) << "Insert";
    while (w->MSFlexGrid2->Rows() > filas) w->MSFlexGrid2->RemoveItem(w->MSFlexGrid2->Rows() - 1);
    // When the code is locked the cell keeps its 6, so the comparison with 9 gives false and
    // matches codigoLibre. The code is then put back to 6 for the open case.
    EXPECT_EQ(EscribeEnCelda(Col::Codigo, QStringLiteral("9")) == QLatin1String("9"), c.codigoLibre) << Mensajes();
    w->MSFlexGrid2->SetTextMatrix(1, Col::Codigo, QStringLiteral("6"));
    puesto.operador.Limpiar();
    // The 1 lies below the 2 that remain of the source line, so the quantity limit does not
    // interfere and only a full lock on the quantity can reject it.
    EXPECT_EQ(util::TextoANumero(EscribeEnCelda(Col::Cantidad, QStringLiteral("1"))) == 1.0, c.cantidadLibre) << Mensajes();
    // An editor left open by a rejected entry would receive the keys of the next case, so it is
    // closed by hand.
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
    puesto.operador.Limpiar();
  }
}

TEST_P(BloqueosCarga, ALockedQuantityIsHeldToWhatRemainsOfTheSourceLine) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC"));
  Clave("ModificaFaturaDeRemito", "NO");
  ASSERT_NO_FATAL_FAILURE(Carga("RM", kRemito));
  ASSERT_TRUE(w->Comprobante.CargadoDesdeOrigen);
  // 5 is more than the 2 that remain, so the cell must read 2 after Enter. The message checked
  // next shows that the limit refused the entry, and not that the keys never reached the cell.
  EXPECT_EQ(util::TextoANumero(EscribeEnCelda(Col::Cantidad, QStringLiteral("5"))), 2.0);
  EXPECT_TRUE(Mensajes().find("La cantidad supera el maximo disponible") != std::string::npos) << Mensajes();
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
  puesto.operador.Limpiar();
  // The same locked load accepts 1, because it is within the 2 that remain. The lock limits the
  // quantity upwards and does not freeze it.
  EXPECT_EQ(util::TextoANumero(EscribeEnCelda(Col::Cantidad, QStringLiteral("1"))), 1.0) << Mensajes();
  // Delete does nothing either.
  const int filas = w->MSFlexGrid2->Rows();
  // The row count alone would not be enough, since Delete can blank a line and leave its row in
  // place. The code is therefore checked as well.
  EXPECT_EQ(TeclaEnGrilla(Qt::Key_Delete), filas);
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("6"));
}

TEST_P(BloqueosCarga, ANoteHeldForADeliveryStillLetsDeleteRemoveALine) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC"));
  ASSERT_NO_FATAL_FAILURE(Carga("RM", kRemitoReparto));
  ASSERT_TRUE(w->Entrega.RemitoEnReparto);
  // The 1 would fit in the 2 that remain, yet the cell keeps 2. For a note held for a delivery the
  // quantity is frozen, not just limited as in the test before.
  EXPECT_EQ(util::TextoANumero(EscribeEnCelda(Col::Cantidad, QStringLiteral("1"))), 2.0) << "the quantity is locked";
  // The editor is hidden first so that Delete acts on the line and not on the text being edited.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
  // The returned row count is ignored on purpose: the line is blanked in place, so the empty code
  // is the evidence.
  TeclaEnGrilla(Qt::Key_Delete);
  EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, Col::Codigo).trimmed().isEmpty()) << "Delete blanks the line";
}

TEST_P(BloqueosCarga, TheHeaderOfALockedLoadStaysDisabledButTheDocumentType) {
  for (const char* valor : {"NO", "SI"}) {
    SCOPED_TRACE(valor);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC"));
    Clave("ModificaFaturaDeOT", valor);
    ASSERT_NO_FATAL_FAILURE(Carga("OT", kOrdenTrabajo));
    // Enabling the detail is the step that could open the header fields again after a load, so the
    // lock has to hold through it.
    w->DetalleOn(true);
    // Only NO locks. With SI the same load must leave the three fields enabled, which shows that
    // they are not disabled for some other reason.
    const bool bloqueado = std::string(valor) == "NO";
    for (const char* campo : {"CUENTA", "DOMICILIO", "LOCALIDAD"}) {
      EXPECT_EQ(w->Campo(QString::fromLatin1(campo))->isEnabled(), !bloqueado) << campo;
    }
    // Stays enabled in both rounds, so a change to the header lock must keep this field out of it.
    EXPECT_TRUE(w->Campo(QStringLiteral("DocumentoTipo"))->isEnabled());
  }
}

TEST_P(BloqueosCarga, TheLastPricesOfTheArticleOpenOnlyOnLinesThatMayChange) {
  for (const char* valor : {"NO", "SI"}) {
    SCOPED_TRACE(valor);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC"));
    Clave("ModificaFaturaDeOT", valor);
    ASSERT_NO_FATAL_FAILURE(Carga("OT", kOrdenTrabajo));
    int mostrada = 0;
    // Stands in for the modal window, counts its openings and returns 0. It holds the counter by
    // reference, so it is taken off again below, before the counter goes out of scope at the end
    // of the round.
    puesto.operador.GuionModal(QStringLiteral("FrmMuestraUltimosPrecios"), [&](QObject*) {
      ++mostrada;
      return 0;
    });
    // The command works on the article of the current line, so the grid must be on the line with a
    // code. Without one, a count of 0 would say nothing about the lock.
    w->MSFlexGrid2->MoverA(1, Col::Codigo);
    qxtest::ItemMenu(*w, "MnuUltimosPrecios")->trigger();
    QApplication::processEvents();
    // The round with SI is the control: the same steps open the window once, so the 0 under NO
    // comes from the lock.
    EXPECT_EQ(mostrada, std::string(valor) == "NO" ? 0 : 1);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMuestraUltimosPrecios"));
  }
}

TEST_P(BloqueosCarga, TheLoanReturnModeKeepsTheQuantityOpen) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM"));
  // Set after Comprobante, which clears it, and before the load, which needs it to treat the note
  // as a transport note.
  w->Inicio.EsRemitoTR = true;
  ASSERT_NO_FATAL_FAILURE(Carga("RM", kRemitoTransporte));
  ASSERT_TRUE(w->Comprobante.CantidadesFijas);
  // The note's line as the copy writes it, in the loan-return mode.
  w->MSFlexGrid2->SetTextMatrix(1, Col::Codigo, QStringLiteral("6"));
  w->MSFlexGrid2->SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
  // Both rounds use the same load and the same locks, and only the mode flag changes between them.
  // The grid must therefore look at the mode when the key arrives, and not just when the source
  // was accepted.
  for (bool comodato : {false, true}) {
    SCOPED_TRACE(comodato ? "loan return" : "transport");
    w->Inicio.EsDevolucionComodato = comodato;
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(1, Col::Cantidad);
    // A single character without Enter is enough, because what is checked is whether the editor
    // opens. No value is stored, so the line is the same for the second round.
    Teclea(QStringLiteral("1"));
    EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible(), comodato) << "the quantity's editor opens";
    // Drops the character typed. The editor is then hidden and the focus returned to the grid, so
    // that the next key reaches the code cell and not an editor that is still open.
    Pulsa(Qt::Key_Escape);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    w->MSFlexGrid2->MoverA(1, Col::Codigo);
    Teclea(QStringLiteral("9"));
    // Expected in both rounds: the loan return opens the quantity alone and leaves the lock on the
    // codes in force.
    EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible()) << "the code stays locked";
    Pulsa(Qt::Key_Escape);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Aceptacion, qxtest::kMotores, qxtest::NombreMotorParam);
// The derived fixture is a suite of its own for GoogleTest and needs its own instantiation, or its
// tests would not run on any engine. The tests of Aceptacion are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Motores, BloqueosCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
