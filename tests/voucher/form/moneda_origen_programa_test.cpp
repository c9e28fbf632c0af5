// The currency of a voucher made from a source kept in dollars, in the program as a user starts
// it on the demo company with several currencies in use ("UsaMultilesMonedas" SI), on both
// engines. The operator types an order for the demo customer 2102 (article 6) and chooses the
// dollar in the currency box, so it is stored with the dollar (code 2) and the day's rate 1030;
// the demo's budget 0009-00000003 X of 1006 is kept in dollars at its own day's rate, 900. A
// voucher is made of the source with its loading key (F9, F12, F8 and the consolidated tick list)
// or, for a credit note, through its applied-invoice fields, and saved with F2 and the real
// totals dialog. Asked whether to convert an order or budget to the local currency, the operator
// answers No: the voucher keeps the source's currency and rate and its amounts stay the
// source's, in dollars; answered Yes, the voucher is in pesos at rate 1 and its amounts are the
// source's at the day's rate. A voucher made of a voucher in dollars that asks nothing (an
// invoice of delivery notes, a credit note of an invoice) is in the dollar at its source's rate.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <utility>

#include "platform/ui/MsgBox.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

const QString kPresupuesto = QStringLiteral("000900000003X");  // the demo's budget of 1006 in dollars at 900
constexpr double kCotizacionDelDia = 1030;                        // the demo's dollar rate today (ta_Cotizacion)

// A voucher as stored: its header's currency, rate and total, and its article lines' unit amount
// and total.
struct Almacenado {
  QString moneda;
  double cotizacion = 0;
  double importe = 0;
  QList<std::pair<double, double>> lineas;
};

// A voucher made of others: its type and key, and its sources' types and keys.
struct Hecho {
  const char* tc;
  QString clave;
  QList<std::pair<const char*, QString>> origenes;
  double parte = 1;        // the share of its sources' quantities it takes
  bool preguntado = true;  // its load asked whether to convert (an order or a budget in dollars)
  QStringList avisos;      // what its save told (its questions aside)
};

class MonedaOrigen : public qxtest::FacturaDeOrigenes {
 public:
  // The currency box clicked and walked with the arrows to its entry `indice` (0 the local one).
  void EligeMoneda(int indice) { qxtest::EligeMoneda(*w, indice); }
  // An order for 2102 of article 6 x `cantidad`, typed, turned to the dollar (the prices
  // recalculated when the box asks) and saved with F2; its key.
  QString PedidoEnDolares(const char* cantidad) {
    Comprobante("NP", "2102", {{"6", cantidad}});
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    EligeMoneda(1);
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    const QString np = Clave13();
    puesto.operador.Limpiar();
    Graba();
    EXPECT_EQ(Lee("NP", np).moneda.toStdString(), "2") << "the order is kept in dollars";
    return np;
  }
  // The conversion question of the next load answered `respuesta`.
  void Convierte(int respuesta) {
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Desea realizar la conversion a la moneda de curso legal ?"));
  }
  // A new voucher of type `tc` for `cuenta`, its header entered up to the lines.
  void Nuevo(const char* tc, const char* cuenta = "2102") {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, cuenta, {});
  }
  // The source `clave` loaded with key `tecla` into the voucher on screen, the conversion asked
  // and answered `respuesta`; nothing else is told.
  void CargaConvirtiendo(int tecla, const QString& clave, int respuesta) {
    Convierte(respuesta);
    ASSERT_TRUE(EligeCon(tecla, clave)) << Mensajes();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the conversion is asked " << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    puesto.operador.Limpiar();
  }
  // A credit note for 2102 applied to invoice `fc`, typed in its applied fields: the window
  // copies the invoice's lines.
  void NotaDeCredito(const QString& fc) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
    CampoAplicado("AP_SUCURSAL", fc.mid(0, 4));
    CampoAplicado("AP_NUMERO", fc.mid(4, 8));
    CampoAplicado("AP_LETRA", fc.mid(12, 1));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("FC"));
    ASSERT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied";
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // F2 with the real totals dialog, the question of the save that holds `pregunta` (when given)
  // asked once and answered No: the finalisation of an order taken in part (it stays open), the
  // release of the sources by a credit note of a whole invoice. Any other box is taken as it
  // comes (a notice is accepted). What the save told beside the question.
  QStringList GrabaF2(const char* pregunta = nullptr) {
    puesto.operador.Limpiar();
    const QString texto = QString::fromLatin1(pregunta ? pregunta : "");
    puesto.operador.SetResponderMsgBox([texto](const ui::OperadorGuionado::Caja& c) {
      if (!texto.isEmpty() && c.prompt.contains(texto)) return int(ui::vbNo);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    PulsaGrabar();
    puesto.operador.SetResponderMsgBox(nullptr);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    QStringList avisos;
    int preguntas = 0;
    for (const QString& m : puesto.operador.Mensajes()) {
      if (!texto.isEmpty() && m.contains(texto)) {
        ++preguntas;
      } else {
        avisos << m;
      }
    }
    if (pregunta) {
      EXPECT_EQ(preguntas, 1) << pregunta << " | " << Mensajes();
    }
    puesto.operador.Limpiar();
    return avisos;
  }

  // Voucher `tc` `id` as stored.
  Almacenado Lee(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    Almacenado g;
    g.moneda = Texto(QStringLiteral("SELECT MONEDA FROM V_MV_CPTE") + donde);
    g.cotizacion = Numero(QStringLiteral("SELECT COTIZACION FROM V_MV_CPTE") + donde);
    g.importe = Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde);
    for (const QString& f : Filas(QStringLiteral("SELECT IMPORTE, TOTAL FROM V_MV_CPTEINSUMOS") + donde +
                                  QStringLiteral(" ORDER BY SECUENCIA"))) {
      g.lineas << std::pair{util::TextoANumero(f.section(QLatin1Char('|'), 0, 0)), util::TextoANumero(f.section(QLatin1Char('|'), 1))};
    }
    return g;
  }
  static std::string Describe(const Almacenado& g) {
    QStringList lineas;
    for (const auto& [importe, total] : g.lineas) lineas << QStringLiteral("%1/%2").arg(importe).arg(total);
    return QStringLiteral("moneda %1 cotizacion %2 importe %3 lineas %4")
        .arg(g.moneda)
        .arg(g.cotizacion)
        .arg(g.importe)
        .arg(lineas.join(QLatin1Char(' ')))
        .toStdString();
  }

  // Voucher `h` as stored against its sources: answered No (or asked nothing), in its sources'
  // currency and rate with their amounts; answered Yes, in pesos at rate 1 with their amounts at
  // the day's rate. Its total and its line's total are its share of its sources'; its line's
  // amount is its sources' line's.
  void Compara(const Hecho& h, bool convertido) const {
    SCOPED_TRACE(std::string(h.tc) + " " + h.clave.toStdString());
    const Almacenado hecho = Lee(h.tc, h.clave);
    ASSERT_FALSE(h.origenes.isEmpty());
    const Almacenado primero = Lee(h.origenes.first().first, h.origenes.first().second);
    double importe = 0, total = 0;
    for (const auto& [tc, clave] : h.origenes) {
      const Almacenado o = Lee(tc, clave);
      SCOPED_TRACE(std::string("source ") + tc + " " + clave.toStdString() + ": " + Describe(o));
      EXPECT_EQ(o.moneda, primero.moneda);
      EXPECT_DOUBLE_EQ(o.cotizacion, primero.cotizacion);
      ASSERT_EQ(o.lineas.size(), 1);
      EXPECT_DOUBLE_EQ(o.lineas[0].first, primero.lineas[0].first);
      importe += o.importe;
      total += o.lineas[0].second;
    }
    const bool aPesos = convertido && h.preguntado;
    const double factor = aPesos ? kCotizacionDelDia : 1;
    SCOPED_TRACE("stored " + Describe(hecho) + "; its source " + Describe(primero));
    EXPECT_EQ(hecho.moneda.toStdString(), aPesos ? "1" : primero.moneda.toStdString()) << "the currency";
    EXPECT_DOUBLE_EQ(hecho.cotizacion, aPesos ? 1 : primero.cotizacion) << "the rate";
    EXPECT_NEAR(hecho.importe, importe * h.parte * factor, 0.01 * factor) << "the total";
    ASSERT_EQ(hecho.lineas.size(), 1);
    EXPECT_NEAR(hecho.lineas[0].first, primero.lineas[0].first * factor, 0.0001 * factor) << "the line's amount";
    EXPECT_NEAR(std::abs(hecho.lineas[0].second), total * h.parte * factor, 0.01 * factor) << "the line's total";
    // An invoice or a credit note in dollars tells at its save that its totals are in dollars.
    const bool enDolares = !aPesos && vb::Val(primero.moneda) == 2;
    const bool avisa = enDolares && (QLatin1String(h.tc) == QLatin1String("FC") || QLatin1String(h.tc) == QLatin1String("NC"));
    if (avisa) {
      ASSERT_EQ(h.avisos.size(), 1) << h.avisos.join(" | ").toStdString();
      EXPECT_TRUE(h.avisos[0].startsWith(QStringLiteral("Los Totales estan expresados en la moneda DOLARES, recuerde que para su "
                                                        "registracion al Libro de IVA")))
          << h.avisos[0].toStdString();
      EXPECT_TRUE(h.avisos[0].endsWith(QStringLiteral("Cotizacion: ") + vb::CStr(vb::Variant(vb::Currency::FromDouble(primero.cotizacion)))))
          << "the rate it is worth in pesos: " << h.avisos[0].toStdString();
    } else {
      EXPECT_TRUE(h.avisos.isEmpty()) << h.avisos.join(" | ").toStdString();
    }
  }
};

// A road from a source in dollars to the vouchers made of it, with the conversion answered
// `respuesta` wherever it is asked: the vouchers made, in the order made.
struct Camino {
  const char* nombre;
  const char* clave;  // a setting of the road, with its value
  const char* valor;
  std::function<QList<Hecho>(int respuesta)> recorre;
};

// Each road answered No and Yes: every voucher made is stored in its sources' currency and rate
// with their amounts (No, or nothing asked), or in pesos at rate 1 with their amounts at the
// day's rate (Yes).
TEST_P(MonedaOrigen, AVoucherFromADollarSourceKeepsItsCurrencyAndRateUnlessConverted) {
  const char* const parcial = "Desea Finalizar la Nota de Pedido?";  // the save of an order taken in part asks
  const Camino caminos[] = {
      {"an invoice of half an order (1 typed over its 2)", nullptr, nullptr,
       [=, this](int respuesta) -> QList<Hecho> {
         const QString np = PedidoEnDolares("2");
         Nuevo("FC");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 2");
         CambiaCantidad(1, "1");
         const QString fc = Clave13();
         return {{"FC", fc, {{"NP", np}}, 0.5, true, GrabaF2(parcial)}};
       }},
      {"the same invoice brought back after a crash", nullptr, nullptr,
       [=, this](int respuesta) -> QList<Hecho> {
         const QString np = PedidoEnDolares("2");
         Nuevo("FC");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         CambiaCantidad(1, "1");
         const QString fc = Clave13();
         Reinicia(nullptr, true);
         EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 1") << "brought back";
         EXPECT_EQ(Clave13(), fc);
         return {{"FC", fc, {{"NP", np}}, 0.5, true, GrabaF2(parcial)}};
       }},
      {"an invoice of the demo's budget of 1006 by F12", "VigenciaPresupuestos", "0",
       [this](int respuesta) -> QList<Hecho> {
         Nuevo("FC", "1006");
         CargaConvirtiendo(Qt::Key_F12, kPresupuesto, respuesta);
         EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 2");
         const QString fc = Clave13();
         return {{"FC", fc, {{"PR", kPresupuesto}}, 1, true, GrabaF2()}};
       }},
      {"a delivery note of an order, then its invoice by F8", nullptr, nullptr,
       [this](int respuesta) -> QList<Hecho> {
         const QString np = PedidoEnDolares("2");
         Nuevo("RM");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         const QString rm = Clave13();
         const QStringList remitido = GrabaF2();
         Factura();
         EXPECT_TRUE(EligeConF8(rm)) << Mensajes();
         EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << "nothing is asked of a note " << Mensajes();
         puesto.operador.Limpiar();
         const QString fc = Clave13();
         return {{"RM", rm, {{"NP", np}}, 1, true, remitido}, {"FC", fc, {{"RM", rm}}, 1, false, GrabaF2()}};
       }},
      {"two delivery notes of an order invoiced together", "FacRMConsOpcional", "SI",
       [=, this](int respuesta) -> QList<Hecho> {
         const QString np = PedidoEnDolares("2");
         Nuevo("RM");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         CambiaCantidad(1, "1");
         const QString uno = Clave13();
         const QStringList primero = GrabaF2(parcial);
         Nuevo("RM");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 1");
         const QString dos = Clave13();
         const QStringList segundo = GrabaF2();
         Factura();
         TildaConF8({uno, dos});
         EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 2");
         const QString fc = Clave13();
         return {{"RM", uno, {{"NP", np}}, 0.5, true, primero},
                 {"RM", dos, {{"NP", np}}, 0.5, true, segundo},
                 {"FC", fc, {{"RM", uno}, {"RM", dos}}, 1, false, GrabaF2()}};
       }},
      {"a credit note of the whole invoice of an order", nullptr, nullptr,
       [this](int respuesta) -> QList<Hecho> {
         const QString np = PedidoEnDolares("2");
         Nuevo("FC");
         CargaConvirtiendo(Qt::Key_F9, np, respuesta);
         const QString fc = Clave13();
         const QStringList facturado = GrabaF2();
         Reinicia();
         NotaDeCredito(fc);
         const QString nc = Clave13();
         // The note cancels the invoice: the order is not freed.
         return {{"FC", fc, {{"NP", np}}, 1, true, facturado},
                 {"NC", nc, {{"FC", fc}}, 1, false, GrabaF2("Esta Nota de Credito es por anulacion total del comprobante")}};
       }},
  };
  bool primero = true;
  for (const Camino& c : caminos) {
    for (const int respuesta : {ui::vbNo, ui::vbYes}) {
      SCOPED_TRACE(std::string(c.nombre) + (respuesta == ui::vbYes ? ", converted" : ", not converted"));
      OtroCaso(primero);
      if (c.clave) {
        ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}, {c.clave, c.valor}}));
      } else {
        ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
      }
      QList<Hecho> hechos;
      ASSERT_NO_FATAL_FAILURE(hechos = c.recorre(respuesta));
      for (const Hecho& h : hechos) EXPECT_NO_FATAL_FAILURE(Compara(h, respuesta == ui::vbYes));
    }
  }
}

// The application rows a voucher in dollars writes are in dollars, as its total and the applied
// voucher's balance (its journal entry, in the local currency at its rate): a credit note of part of a dollar invoice applies its own total, and a
// delivery note of a dollar order applies its nets in dollars, not at the rate.
TEST_P(MonedaOrigen, TheApplicationsOfADollarVoucherAreInDollars) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
  const QString aplicado = QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND "
                                          "TCO_ORIGEN = '%3' AND IDCOMPROBANTE_ORIGEN = '%4'");
  const QString columna = QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = '%2' AND IDCOMPROBANTE = '%3'");

  // An invoice of article 52 x 2 typed in dollars, then a credit note of one of them applied to it.
  Comprobante("FC", "2102", {{"52", "2"}});
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
  EligeMoneda(1);
  const QString fc = Clave13();
  GrabaF2();
  ASSERT_EQ(Lee("FC", fc).moneda.toStdString(), "2");
  // Its sales entry is in the local currency at the invoice's rate, with the rate beside it: what
  // the sales VAT book and the Z close's sales totals read.
  const double cotizacion = Numero(columna.arg("COTIZACION", "FC", fc));
  ASSERT_GT(cotizacion, 1);
  const QString asiento = QStringLiteral("SELECT %1 FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL + NUMERO + LETRA = '%2' AND "
                                         "CUENTA = '2102'");
  EXPECT_DOUBLE_EQ(Numero(asiento.arg("COTIZACION", fc)), cotizacion);
  EXPECT_NEAR(Numero(asiento.arg("IMPORTE", fc)), Numero(columna.arg("IMPORTE", "FC", fc)) * cotizacion, 0.01);
  EXPECT_NEAR(Numero(QStringLiteral("SELECT SUM(LIVA_TOTAL) FROM LibroIvaVentas WHERE TC = 'FC' AND SUCURSAL + NUMERO + LETRA = '%1'")
                         .arg(fc)),
              Numero(columna.arg("IMPORTE", "FC", fc)) * cotizacion, 0.01);
  Reinicia();
  NotaDeCredito(fc);
  CambiaCantidad(1, "1");
  const QString nc = Clave13();
  GrabaF2();
  ASSERT_EQ(Lee("NC", nc).moneda.toStdString(), "2");
  const double nota = Numero(columna.arg("IMPORTE", "NC", nc));
  ASSERT_GT(nota, 0);
  EXPECT_LT(nota, Numero(columna.arg("IMPORTE", "FC", fc)));
  EXPECT_DOUBLE_EQ(Numero(aplicado.arg("NC", nc, "FC", fc)), nota) << "the note applies its own total, in dollars";

  // A delivery note of a dollar order, kept in dollars: its application is its nets in dollars.
  Reinicia();
  const QString np = PedidoEnDolares("2");
  Nuevo("RM");
  CargaConvirtiendo(Qt::Key_F9, np, ui::vbNo);
  const QString rm = Clave13();
  GrabaF2();
  ASSERT_EQ(Lee("RM", rm).moneda.toStdString(), "2");
  EXPECT_DOUBLE_EQ(Numero(aplicado.arg("RM", rm, "NP", np)), Numero(columna.arg("IMPORTE_S_IVA", "RM", rm)));
}

// A voucher typed in dollars with the currency turned after its last line (its prices priced
// again) and then lost in a crash comes back in dollars with the dollar figures, and is stored as
// saved at once; a copy that does not say its currency (written before the copy kept it) is not
// laid over the window while several currencies are in use: it is refused with a word and put
// aside.
TEST_P(MonedaOrigen, ACurrencyTurnedAfterTheLastLineOutlivesACrash) {
  const QString columna = QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'");
  for (const bool deAntes : {false, true}) {
    SCOPED_TRACE(deAntes ? "a copy that does not say its currency" : "the program's copy");
    bool primero = !deAntes;
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
    Comprobante("FC", "2102", {{"52", "2"}});
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    EligeMoneda(1);
    const QString total = qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text();
    const QString fc = Clave13();
    const QStringList lineas = Lineas();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, [deAntes](const QString& copia) {
      if (!deAntes) return;
      QFile f(copia);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      QByteArray sinMoneda;
      for (const QByteArray& linea : f.readAll().split('\n')) {
        if (!linea.isEmpty() && !linea.startsWith("MONEDA|")) sinMoneda += linea + '\n';
      }
      f.close();
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(sinMoneda);
    }));
    if (deAntes) {
      QStringList avisos;
      for (const auto& caja : avisosReinicio) avisos << caja.prompt;
      EXPECT_TRUE(avisos.join(QLatin1Char('|')).contains(QLatin1String("no dice en que moneda"))) << avisos.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(Lineas().isEmpty()) << "nothing laid over the window";
      continue;
    }
    ASSERT_EQ(Lineas(), lineas) << Mensajes();
    EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 1) << "back in dollars";
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), total);
    GrabaF2();
    EXPECT_EQ(Lee("FC", fc).moneda.toStdString(), "2");
    EXPECT_GT(Numero(columna.arg("COTIZACION", fc)), 1);
    EXPECT_EQ(QString::number(Numero(columna.arg("IMPORTE", fc))), QString::number(util::TextoANumero(QString(total).remove(QLatin1Char('.')))));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, MonedaOrigen, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
