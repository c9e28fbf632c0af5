// A pending source's acceptance with no window, on the demo company and both engines: each kind
// of source (delivery notes, a return note, a note held for a delivery, orders prepared or not,
// budgets approved or not and taken over by a work order, work orders, transport delivery notes,
// the rest of an order left pending) under the configuration keys that decide it, the voucher
// type being entered and the operator's answers, gives its outcome, its messages, the state and
// header fields it writes and what it asks of the window. A refused source changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

using voucher::AceptacionOrigen;
using voucher::CargaPendiente;
using voucher::ComprobanteEnCurso;

// The demo's sources of customer 1004 (schema/demo/consulta_pendientes.sql, carga_aceptacion.sql).
const char* const kRemito = "000900000001R";
// Each key is cut as 4 characters of branch, 8 of number and 1 letter: "000900000003R" gives
// AP_SUCURSAL 0009, AP_NUMERO 00000003 and AP_LETRA R in the cases below. This note is used twice,
// as a plain source that names a carrier and as the transport note read through its stock rows.
const char* const kRemitoTransporte = "000900000003R";
// The case texts treat this one as a note with a negative total: an invoice of it is refused and a
// credit note of it is accepted, the reverse of kRemito.
const char* const kDevolucion = "000900000004R";
const char* const kRemitoReparto = "000900000005R";
// The prepared order, the approved budget and the work order share the same key text. Only the
// voucher type given with it (NP, PR or OT) tells them apart, so a case must pair the constant
// with its own type.
const char* const kPedidoPreparado = "000900000001X";
const char* const kPedidoSinPreparar = "000900000002X";
const char* const kPresupuestoAprobado = "000900000001X";
const char* const kPresupuestoSinAprobar = "000900000002X";
const char* const kOrdenTrabajo = "000900000001X";
// Shared by the two refusals of an annulled source, the ordinary one and the transport one, which
// must show the same text.
const char* const kAnulado = "El Comprobante seleccionado fue anulado previamente!!!!";

// Adds to the demo data the rows that the cases need, and turns whatever the scripted operator
// recorded as an error into a test failure. SetUp runs once per engine, not once per case, so all
// the cases of the table see the same database rows.
class AceptacionSinVentana : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    // A fatal failure or a skip inside the base SetUp only returns from that function, so it has
    // to be asked for here; otherwise the statements below would run on a base that was not made
    // ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // A message that only informs is taken as shown, as the window's tests take it.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    // A delivery note the annulment marked (its stock row too, for the transport mode), a work
    // order made from the approved budget and one annulled, made from the budget not approved;
    // the carrier a note was saved with.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, IDREPARTO, "
        "UNEGOCIO, SUCURSAL, NUMERO, LETRA, FINALIZADA, USUARIO) VALUES ('RM', '000900000006R', 0, '14/06/2026', '1004', "
        "'LIBRERIA O''HIGGINS', 1210, 1, 0, '   1', '0009', '00000006', 'R', 0, 'MOSTRADOR')"));
    // The first row, 000900000002X, is valid and comes from budget 000900000001X; the second,
    // 000900000003X, has ANULADA = 1 and comes from budget 000900000002X. The doubled quote in
    // O''HIGGINS is SQL's escape for one quote inside a literal.
    for (const char* ot : {"('OT', '000900000002X', 0, '14/06/2026', '1004', 'LIBRERIA O''HIGGINS', 2420, 0, 0, '   1', "
                           "'0009', '00000002', 'X', 0, 'MOSTRADOR', 'PR', '000900000001X', 0)",
                           "('OT', '000900000003X', 0, '14/06/2026', '1004', 'LIBRERIA O''HIGGINS', 2420, 1, 0, '   1', "
                           "'0009', '00000003', 'X', 0, 'MOSTRADOR', 'PR', '000900000002X', 0)"}) {
      // The last three columns are the link to the budget. They let the acceptance of PR
      // 000900000001X find work order 000900000002X and ask about it, while the budget not
      // approved must stay a PR because its only order here is annulled.
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, "
                                    "IMPORTE, ANULADA, IDREPARTO, UNEGOCIO, SUCURSAL, NUMERO, LETRA, FINALIZADA, USUARIO, "
                                    "TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN) VALUES ") +
                     QLatin1String(ot));
    }
    // The name and the address are kept as two columns because the case that reads them expects
    // both joined in one delivery place text.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET TRANSPORTE_NOMBRE = 'EXPRESO DEL SUR', TRANSPORTE_DOMICILIO = "
                                  "'RUTA 9 KM 12' WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000003R'"));
    // ANULADO = 1 is on the stock row as well as on the header inserted above, so this key can be
    // refused in both modes. IDVIAJE is given as TTE, the value the transport case reads back from
    // the rows of its own source.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDCAJA, IDDEPOSITO, IDARTICULO, "
        "DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, CUENTAPROVEEDOR, PRECIOVENTA, IMPORTE_S_IVA, COSTO, "
        "EQUIV_UDBASE, UNEGOCIO, REVISADO, IDVIAJE, ANULADO) VALUES ('RM', '000900000006R', 0, 1, '14/06/2026', '   1', "
        "'   1', '                        9', 'TIZA BLANCA CAJA X 12', '   1', -1, -1, '   1', '1004', 2000, 2000, 0, 1, "
        "'   1', 0, 'TTE', 1)"));
  }
  // The errors are reported before the base fixture is torn down. ADD_FAILURE does not stop the
  // function, so every recorded error is listed and the base TearDown still runs.
  void TearDown() override {
    for (const QString& e : puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
    CargaSinVentana::TearDown();
  }
};

// What the acceptance may write in the voucher being entered, to compare field by field.
struct Estado {
  bool detalle, encabezado, codigos, cantidades, segunOrigen, enReparto, preparadas, modificacion, modificacionCarga;
  // A delivery number taken from the source; the credit note of a return note expects -99 in it.
  int repartoOrigen;
  QString unegocio, lugarEntrega;
  // The values are matched to the fields by position. Nine of them are bool in a row, so two
  // swapped entries would still compile and compare the wrong things: keep this list in the order
  // of the declarations.
  static Estado De(const ComprobanteEnCurso& c) {
    return {c.Comprobante.CargadoDesdeOrigen, c.Comprobante.EncabezadoBloqueado, c.Comprobante.CodigosFijos,
            c.Comprobante.CantidadesFijas, c.Comprobante.FacturandoNPPreparada, c.Entrega.RemitoEnReparto,
            c.Inicio.FacturaNPPreparadas, c.Inicio.EsModificacionRemitos, c.Comprobante.ModificacionRemitoPorCarga,
            c.Cabecera.IdRepartoRM, c.Inicio.gUnegocioDestino, c.Cabecera.LugarEntrega};
  }
  // Both ties must name the same fields in the same order. A field added to the struct has to be
  // added to De and to each tie, or a refused source could change it unnoticed.
  bool operator==(const Estado& o) const {
    return std::tie(detalle, encabezado, codigos, cantidades, segunOrigen, enReparto, preparadas, modificacion,
                    modificacionCarga, repartoOrigen, unegocio, lugarEntrega) ==
           std::tie(o.detalle, o.encabezado, o.codigos, o.cantidades, o.segunOrigen, o.enReparto, o.preparadas,
                    o.modificacion, o.modificacionCarga, o.repartoOrigen, o.unegocio, o.lugarEntrega);
  }
};

// One row of the table, filled by position: a new field goes at the end with a default, as
// pedidoPendiente does, or every row has to be changed.
struct Caso {
  const char* nombre;
  const char* tipo;  // the voucher being entered
  const char* tc;
  const char* clave;
  // Configuration keys set for this case only. Two rows give "no" and "si" in lower case and
  // expect the same effect as the upper case values, so the reading must ignore case.
  std::vector<std::pair<const char*, const char*>> claves;
  // Runs before the state is photographed, so what it sets counts as the state before the
  // acceptance and not as a change made by it.
  std::function<void(ComprobanteEnCurso&)> prepara;
  // Every answer has to be used: one left in the queue means that a question was not asked, and
  // the case fails.
  std::vector<int> respuestas;  // the operator's answers, in order
  AceptacionOrigen esperada;
  // Looked for inside the prompt, while the title and the icon must match whole; with "" neither
  // of those two is looked at and no message at all may have been shown.
  const char* mensaje;  // part of the last message shown; "" when none
  const char* titulo;
  int icono;
  QStringList campos;  // the header fields written, in order
  QStringList pasos;   // what the window was asked, in order
  // Called for every case, refused ones included, with the voucher and the pending load as the
  // acceptance left them; the load may by then point to another voucher.
  std::function<void(const ComprobanteEnCurso&, const CargaPendiente&)> verifica;
  // Given by one row only. The default keeps the others without a pending order.
  std::optional<QString> pedidoPendiente = std::nullopt;
};

TEST_P(AceptacionSinVentana, EachSourceIsRefusedCopiedOrClosedAsItsKindAndTheConfigurationSay) {
  const auto nada = [](ComprobanteEnCurso&) {};
  // Adds no check of its own. For a refused source the comparison of the state in the loop below
  // already does the work.
  const auto sinCambios = [](const ComprobanteEnCurso&, const CargaPendiente&) {};
  // The arguments are, in order, the lines lock, the header lock and the "as the source has them"
  // mark. They are captured by copy because the returned function runs later, from the loop, when
  // this call's arguments are gone.
  const auto locks = [](bool detalle, bool encabezado, bool segun) {
    return [=](const ComprobanteEnCurso& v, const CargaPendiente&) {
      EXPECT_EQ(v.Comprobante.CargadoDesdeOrigen, detalle);
      EXPECT_EQ(v.Comprobante.EncabezadoBloqueado, encabezado);
      EXPECT_EQ(v.Comprobante.FacturandoNPPreparada, segun);
    };
  };
  // Joins two checks into one, run in the order given. It takes auto because each lambda has a
  // type of its own, and keeps copies so that the result can be stored in the table.
  const auto y = [](auto a, auto b) {
    return [=](const ComprobanteEnCurso& v, const CargaPendiente& c) {
      a(v, c);
      b(v, c);
    };
  };
  // The pieces of key 000900000001R written in the applied voucher's fields: the voucher being
  // entered keeps its own number and refers to the note.
  const QStringList aplicaRemito1 = {"AP_SUCURSAL=0009", "AP_NUMERO=00000001", "AP_LETRA=R"};
  // In an edit the note's number goes to the voucher's own fields and the applied ones are
  // emptied, since the voucher being entered is then the note itself and applies to no other.
  const QStringList editaRemito1 = {"SUCURSAL=0009", "NUMERO=00000001", "LETRA=R", "AP_SUCURSAL=", "AP_NUMERO=", "AP_LETRA="};
  const QStringList detalle = {"DetalleAplicacion"};
  constexpr int kCritico = ui::vbCritical, kInfo = ui::vbInformation, kPregunta = ui::vbQuestion;
  // Titles are compared exactly, so their variants matter: "Aviso al Operador", the same with
  // "!!!", "AVISO AL OPERADOR" and "Aviso al operador" are four different expectations.
  const char* const kAviso = "Aviso al Operador";

  // Several rows preset a value that the acceptance must clear or keep. The order with locked
  // lines, for instance, starts with the header locked and must end with locks(true, false,
  // false), while the work order with "SI" must release both locks left by an earlier load.
  const std::vector<Caso> casos = {
      // The source's header.
      {"annulled delivery note", "FC", "RM", "000900000006R", {}, nada, {}, AceptacionOrigen::Rechazada, kAnulado,
       "Aviso al Operador!!!", kCritico, {}, {}, sinCambios},
      {"no header row", "FC", "RM", "000900000099R", {}, nada, {}, AceptacionOrigen::Cierre, "", "", 0, {}, {},
       [](const ComprobanteEnCurso&, const CargaPendiente& c) { EXPECT_FALSE(c.Origen); }},
      {"another kind goes to the copy unchecked", "FC", "FP", "000900000001X", {{"ModificaFaturaDeRemito", "NO"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {},
       y(locks(false, false, false), [](const ComprobanteEnCurso&, const CargaPendiente& c) { EXPECT_TRUE(c.Origen); })},
      // The distribution centre's business unit and the carrier.
      {"source of the distribution centre", "FC", "RM", kRemito, {},
       [](ComprobanteEnCurso& v) { v.Comprobante.CuentaCtroDist = QStringLiteral("1004"); }, {}, AceptacionOrigen::Copia,
       "", "", 0, aplicaRemito1, detalle,
       [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_EQ(v.Inicio.gUnegocioDestino, QStringLiteral("   1")); }},
      {"source of another account", "FC", "RM", kRemito, {},
       [](ComprobanteEnCurso& v) {
         // An account other than the source's 1004, so the business unit must not be taken from
         // the source.
         v.Comprobante.CuentaCtroDist = QStringLiteral("2101");
         // Unit 7 differs from the unit 1 that the same note gives in the row above; a wrong write
         // would therefore show.
         v.Inicio.gUnegocioDestino = QStringLiteral("   7");
       },
       {}, AceptacionOrigen::Copia, "", "", 0, aplicaRemito1, detalle,
       [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_EQ(v.Inicio.gUnegocioDestino, QStringLiteral("   7")); }},
      {"source naming a carrier", "FC", "RM", kRemitoTransporte, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       {"AP_SUCURSAL=0009", "AP_NUMERO=00000003", "AP_LETRA=R"}, detalle,
       [](const ComprobanteEnCurso& v, const CargaPendiente&) {
         // The carrier's name is brought to a width of 100 and the address follows it with no
         // separator, so whoever reads this text back splits it by position.
         EXPECT_EQ(v.Cabecera.LugarEntrega, util::TextoAncho(QStringLiteral("EXPRESO DEL SUR"), 100) +
                                                 QStringLiteral("RUTA 9 KM 12"));
       }},
      {"source naming no carrier", "FC", "RM", kRemito, {},
       [](ComprobanteEnCurso& v) { v.Cabecera.LugarEntrega = QStringLiteral("MOSTRADOR"); }, {}, AceptacionOrigen::Copia, "",
       "", 0, aplicaRemito1, detalle,
       [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_EQ(v.Cabecera.LugarEntrega, QStringLiteral("MOSTRADOR")); }},
      // Delivery notes.
      {"invoice of a delivery note, lines locked", "FC", "RM", kRemito, {{"ModificaFaturaDeRemito", "no"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, aplicaRemito1, detalle, locks(true, true, false)},
      {"invoice of a return note", "FC", "RM", kDevolucion, {{"ModificaFaturaDeRemito", "NO"}}, nada, {},
       AceptacionOrigen::Rechazada, "Para procesar un Remito con total en negativo debe generar una Nota de Credito", kAviso,
       kInfo, {}, {}, sinCambios},
      {"credit note of a return note", "NC", "RM", kDevolucion, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       {"AP_SUCURSAL=0009", "AP_NUMERO=00000004", "AP_LETRA=R"}, detalle,
       y(locks(true, false, true),
         [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_EQ(v.Cabecera.IdRepartoRM, -99); })},
      {"credit note of a delivery note", "NC", "RM", kRemito, {}, nada, {}, AceptacionOrigen::Rechazada,
       "Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)", kAviso, kInfo, {},
       {}, sinCambios},
      {"delivery note of a delivery note, No", "RM", "RM", kRemito, {}, nada, {ui::vbNo}, AceptacionOrigen::Rechazada,
       "No se permite generar un remito de un remito!!!\r\n-DESEA MODIFICARLO?", "AVISO AL OPERADOR", kPregunta, {}, {},
       sinCambios},
      {"delivery note of a delivery note, Yes", "RM", "RM", kRemito, {{"ModificaFaturaDeRemito", "NO"}}, nada, {ui::vbYes},
       AceptacionOrigen::Copia, "DESEA MODIFICARLO?", "AVISO AL OPERADOR", kPregunta, editaRemito1, detalle,
       y(locks(false, false, false), [](const ComprobanteEnCurso& v, const CargaPendiente&) {
         // Answering Yes turns the entry into an edit of the note, the same mode that the next row
         // has on from the start.
         EXPECT_TRUE(v.Inicio.EsModificacionRemitos);
         // Tells an edit begun by the operator's answer from one already under way: the next row,
         // with the mode preset and no question asked, expects false here.
         EXPECT_TRUE(v.Comprobante.ModificacionRemitoPorCarga);
       })},
      {"delivery note in the edit of delivery notes", "RM", "RM", kRemito, {},
       [](ComprobanteEnCurso& v) { v.Inicio.EsModificacionRemitos = true; }, {}, AceptacionOrigen::Copia, "", "", 0,
       editaRemito1, detalle,
       [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_FALSE(v.Comprobante.ModificacionRemitoPorCarga); }},
      {"invoice of a note held for a delivery", "FC", "RM", kRemitoReparto, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0,
       {"AP_SUCURSAL=0009", "AP_NUMERO=00000005", "AP_LETRA=R"}, {"FijaReparto"},
       y(locks(true, false, false),
         [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_TRUE(v.Entrega.RemitoEnReparto); })},
      {"delivery notes for deliveries", "FC", "RM", kRemito, {}, [](ComprobanteEnCurso& v) { v.Inicio.EsRemitosReparto = true; },
       {}, AceptacionOrigen::Copia, "", "", 0, aplicaRemito1, {"DetalleAplicacion", "FijaReparto mostrado"},
       y(locks(false, false, false),
         [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_TRUE(v.Entrega.RemitoEnReparto); })},
      // Orders.
      {"invoice of an order, lines locked", "FC", "NP", kPedidoPreparado, {{"ModificaFaturaDeRemito", "NO"}},
       [](ComprobanteEnCurso& v) { v.Comprobante.EncabezadoBloqueado = true; }, {}, AceptacionOrigen::Copia, "", "", 0, {},
       {}, locks(true, false, false)},
      {"invoice of a prepared order", "FC", "NP", kPedidoPreparado, {{"FacturaNPPreparadas", "si"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {},
       y(locks(false, false, true),
         [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_TRUE(v.Inicio.FacturaNPPreparadas); })},
      {"invoice of an order not prepared", "FC", "NP", kPedidoSinPreparar,
       {{"FacturaNPPreparadas", "SI"}, {"ModificaFaturaDeRemito", "NO"}}, nada, {}, AceptacionOrigen::Rechazada,
       "No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente", "Imposible Facturar NP", kCritico, {}, {},
       sinCambios},
      {"order of an order not prepared", "NP", "NP", kPedidoSinPreparar, {{"FacturaNPPreparadas", "SI"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {},
       y(locks(false, false, false),
         [](const ComprobanteEnCurso& v, const CargaPendiente&) { EXPECT_TRUE(v.Inicio.FacturaNPPreparadas); })},
      {"the rest of an order left pending", "FC", "RM", kRemito, {}, nada, {}, AceptacionOrigen::Copia, "", "", 0, {}, {},
       [](const ComprobanteEnCurso&, const CargaPendiente& c) {
         // The load was given as RM 000900000001R, but the pending order passed beside it takes
         // its place. As the source is now an order, no applied voucher fields are written and no
         // application detail is asked for.
         EXPECT_EQ(c.TC, QStringLiteral("NP"));
         EXPECT_EQ(c.IdComprobante, QLatin1String(kPedidoPreparado));
         EXPECT_EQ(c.IdComplemento, QStringLiteral("0"));
       },
       QString::fromLatin1(kPedidoPreparado)},
      // Budgets and work orders.
      {"budget not approved, approval asked", "FC", "PR", kPresupuestoSinAprobar, {{"NPSinAprobar", "NO"}}, nada, {},
       AceptacionOrigen::Rechazada, "El Comprobante seleccionado no fue aprobado!!!!", "Aviso al Operador!!!", kCritico, {},
       {}, sinCambios},
      {"budget not approved, approval not asked", "FC", "PR", kPresupuestoSinAprobar, {{"NPSinAprobar", "SI"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {},
       [](const ComprobanteEnCurso&, const CargaPendiente& c) { EXPECT_EQ(c.TC, QStringLiteral("PR")) << "its work order is annulled"; }},
      {"budget of a work order, Yes", "FC", "PR", kPresupuestoAprobado, {{"NPSinAprobar", "NO"}}, nada, {ui::vbYes},
       AceptacionOrigen::Copia,
       "El Presupuesto Seleccionado ( 000900000001X ) esta incluido en la Orden de Trabajo ( 000900000002X) Desea "
       "Realizar la Factura en base a la Orden de Trabajo ?",
       "Aviso al operador", kPregunta, {}, {},
       [](const ComprobanteEnCurso&, const CargaPendiente& c) {
         // The load passed in is itself redirected to the work order, so the steps that follow
         // copy from the order and not from the budget.
         EXPECT_EQ(c.TC, QStringLiteral("OT"));
         EXPECT_EQ(c.IdComprobante, QStringLiteral("000900000002X"));
         // Compared as a number because the complement may come back with or without blanks around
         // it.
         EXPECT_EQ(vb::Val(c.IdComplemento), 0.0);
       }},
      {"budget of a work order, No", "FC", "PR", kPresupuestoAprobado, {}, nada, {ui::vbNo}, AceptacionOrigen::Copia,
       "esta incluido en la Orden de Trabajo", "Aviso al operador", kPregunta, {}, {},
       [](const ComprobanteEnCurso&, const CargaPendiente& c) {
         EXPECT_EQ(c.TC, QStringLiteral("PR"));
         // With No the load stays exactly as the loop gave it, leading blank included.
         EXPECT_EQ(c.IdComplemento, QStringLiteral(" 0"));
       }},
      {"work order, locks configured", "FC", "OT", kOrdenTrabajo, {{"ModificaFaturaDeOT", "NO"}}, nada, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {}, locks(true, true, false)},
      {"work order clears the locks of an earlier load", "FC", "OT", kOrdenTrabajo, {{"ModificaFaturaDeOT", "SI"}},
       [](ComprobanteEnCurso& v) { v.Comprobante.CargadoDesdeOrigen = v.Comprobante.EncabezadoBloqueado = true; }, {},
       AceptacionOrigen::Copia, "", "", 0, {}, {}, locks(false, false, false)},
      // Transport delivery notes.
      {"transport note", "RM", "RM", kRemitoTransporte, {}, [](ComprobanteEnCurso& v) { v.Inicio.EsRemitoTR = true; }, {},
       AceptacionOrigen::Cierre, "", "", 0, {"AP_SUCURSAL=0009", "AP_NUMERO=00000003", "AP_LETRA=R"},
       {"CopiaRemitoTransporte", "TipoOrigen=RM"},
       [](const ComprobanteEnCurso& v, const CargaPendiente& c) {
         // Nothing in a transport note's lines may be edited: the detail, the codes and the
         // quantities are all fixed, the last two checked in this row only.
         EXPECT_TRUE(v.Comprobante.CargadoDesdeOrigen);
         EXPECT_TRUE(v.Comprobante.CodigosFijos);
         EXPECT_TRUE(v.Comprobante.CantidadesFijas);
         // ASSERT and not EXPECT, since the next check reads through Origen. It leaves this lambda
         // only, and the loop goes on with the following case.
         ASSERT_TRUE(c.Origen);
         EXPECT_EQ(util::TextoCampo(c.Origen->Fields(QStringLiteral("IDVIAJE"))).trimmed(), QStringLiteral("TTE"))
             << "the stock rows are the source";
       }},
      {"annulled transport note", "RM", "RM", "000900000006R", {}, [](ComprobanteEnCurso& v) { v.Inicio.EsRemitoTR = true; },
       {}, AceptacionOrigen::Rechazada, kAnulado, "Aviso al Operador!!!", kCritico, {}, {}, sinCambios},
      {"transport note without stock rows", "RM", "RM", kRemito, {}, [](ComprobanteEnCurso& v) { v.Inicio.EsRemitoTR = true; },
       {}, AceptacionOrigen::Cierre, "", "", 0, {}, {}, sinCambios},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new voucher of the case's type, its header fields read back as written.
    ComprobanteEnCurso valor;
    // Built anew for each case, so its recorded fields and steps start empty; it works on the
    // voucher declared just before it, which must outlive it.
    qxtest::VentanaGuionada ventana{valor};
    ventana.tipo = QLatin1String(c.tipo);
    ventana.guardaCampos = true;
    // The configuration outlives a case, so the keys used in the table are first reset. A row that
    // uses a new key needs it in this list too, or its value would reach the rows after it.
    for (const char* clave : {"ModificaFaturaDeRemito", "ModificaFaturaDeOT", "NPSinAprobar", "FacturaNPPreparadas"}) {
      Clave(clave, nullptr);
    }
    for (const auto& [clave, valorClave] : c.claves) Clave(clave, valorClave);
    c.prepara(valor);
    // The operator is shared by all the cases. Clearing it has to come before the answers are
    // queued, and without it a message of an earlier case would break the check that a quiet case
    // shows none.
    puesto.operador.Limpiar();
    for (int r : c.respuestas) puesto.operador.ResponderMsgBox(r);
    // Taken after the preparation and before the acceptance, so the comparison below sees only
    // what the acceptance wrote.
    const Estado antes = Estado::De(valor);
    CargaPendiente carga;
    carga.TC = QLatin1String(c.tc);
    carga.IdComprobante = QLatin1String(c.clave);
    // The complement is passed with a leading blank, as the check of the budget answered No relies
    // on.
    carga.IdComplemento = QStringLiteral(" 0");
    EXPECT_EQ(voucher::MotorCarga(valor, ventana).CargaAceptacion(carga, c.pedidoPendiente), c.esperada);
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    if (*c.mensaje) {
      // Needed before Ultima, which has nothing to return when no message was shown. In the test
      // body a failed ASSERT ends the whole table for this engine, not just the current case.
      ASSERT_FALSE(puesto.operador.Mostradas().empty());
      const auto caja = puesto.operador.Ultima();
      EXPECT_TRUE(caja.prompt.contains(QLatin1String(c.mensaje))) << caja.prompt.toStdString();
      EXPECT_EQ(caja.titulo, QLatin1String(c.titulo));
      EXPECT_EQ(caja.icono, c.icono);
    } else {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    }
    // Both lists are compared whole and in order, so an extra write or request fails the case as
    // much as a missing one.
    EXPECT_EQ(ventana.campos, c.campos);
    EXPECT_EQ(ventana.pasos, c.pasos);
    // Checked for refusals alone: a source that goes to the copy or to the closing steps may write
    // the state, and its own check says how.
    if (c.esperada == AceptacionOrigen::Rechazada) {
      EXPECT_TRUE(Estado::De(valor) == antes) << "a refused source changes nothing";
    }
    c.verifica(valor, carga);
  }
}

// The whole table runs as a single test for each engine in kMotores; the SCOPED_TRACE of the loop
// is what names the failing case.
INSTANTIATE_TEST_SUITE_P(Motores, AceptacionSinVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
