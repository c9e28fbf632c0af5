// A cash sale taken at box 1 and corrected at the workstation of box 3341, in the program as a
// user runs it on the demo company and both engines: the sale typed and paid at box 1, the
// program started again in the invoice correction mode, the box moved to 3341 with the box
// chooser ("Operaciones", "Cambiar Unidad de Negocio"), the sale reloaded by its key and saved
// with F2 through the real totals dialog. Each box's X and Z closes are then printed on the
// ticket printer and read back, with the close rows, against what each drawer took: the sale
// and what its drawer took stay in box 1's day, what the correction takes in more is in box
// 3341's. A sale whose box is closed for its day is refused at every box, naming that box and day.
#include "CierresPrograma.h"
#include "support/ClicGrilla.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

const char* const kCorreccion = " @ParametroAdicional=ModificacionFacturas;";

// What a box's cashier counts at the end of the day.
struct Cajon {
  double efectivo = 0, cobrado = 0, ventas = 0;
  int facturas = 0;
  double tarjetas = 0;
};

class CajaCorreccionPrograma : public cajatest::CierresPrograma {
 protected:
  // The program started again in the correction mode, at box `caja` (none: the user's own box),
  // and the cash sale `fc` of the final consumer reloaded by its key.
  void Recarga(const QString& fc, const char* caja) {
    ASSERT_NO_FATAL_FAILURE(Reinicia(kCorreccion));
    ASSERT_NO_FATAL_FAILURE(DelDia());
    if (caja) {
      ASSERT_NO_FATAL_FAILURE(CambiaACaja(caja));
    }
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc, "1.3.0000"));
    ASSERT_FALSE(Lineas().isEmpty()) << "the stored sale reloaded " << Mensajes();
    puesto.operador.Limpiar();
  }

  // The X and Z closes of the box the program works at, against its drawer: the close row and
  // the Z ticket (its summary and its sales), and the X ticket's cash line.
  void CierraComo(const Cajon& c, const char* caja) {
    ASSERT_NO_FATAL_FAILURE(Cierres());
    const QString codigo = QString::fromLatin1(caja).rightJustified(4);
    const QByteArray cod = codigo.toLatin1();
    const struct {
      const char* columna;
      double valor;
    } filas[] = {{"TotalVenta", c.ventas},       {"TotalCob", c.cobrado},          {"TotalEfectivo", c.efectivo},
                 {"TotalTarjetas", c.tarjetas}, {"DifCaja", -c.efectivo}};
    for (const auto& f : filas) {
      SCOPED_TRACE(f.columna);
      EXPECT_DOUBLE_EQ(Cierre(f.columna, kDia, cod.constData()), f.valor);
    }
    EXPECT_TRUE(ticketZ.contains(QStringLiteral("EFECTIVO COBRADO ") + Importe(c.efectivo))) << ticketZ.toStdString();
    EXPECT_TRUE(ticketZ.contains(QStringLiteral("01 ACUMULADO VENTAS %1 ").arg(c.facturas) +
                                 (c.facturas ? Importe(c.ventas) : QStringLiteral("IVA"))))
        << ticketZ.toStdString();
    const QString cajon = QStringLiteral("CAJA EFECTIVO ");
    if (c.efectivo != 0) {
      EXPECT_TRUE(ticketX.contains(cajon) && ticketX.section(cajon, 1).section(QLatin1Char(' '), 1, 1) == Importe(c.efectivo))
          << ticketX.toStdString();
    } else {
      EXPECT_FALSE(ticketX.contains(cajon)) << ticketX.toStdString();
    }
  }

  // F2 with the payment changed in the totals dialog: the rows it kept removed with Delete, the
  // total paid with `medio` in the quick-entry boxes, F2.
  void GrabaPagandoCon(const char* medio, const char* importe) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
      auto* d = qxtest::TotalesEnPantalla(v);
      for (int i = 0; i < 5 && d->MSFlexGrid2->Rows() > 1 && !d->MSFlexGrid2->TextMatrix(1, ModMediosDePago::Cpte).trimmed().isEmpty();
           ++i) {
        qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, ModMediosDePago::Cpte);
        Pulsa(Qt::Key_Delete);
      }
      PagoRapido(d, medio, importe);
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_F2);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // The journal's cash of box `caja` on the day, debits less credits.
  double EfectivoEnDiario(const char* caja) const {
    return Numero(QStringLiteral("SELECT SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE -A.IMPORTE END) FROM MV_ASIENTOS A "
                                 "INNER JOIN MA_CUENTAS M ON M.CODIGO = A.CUENTA WHERE M.CODIGOOPCIONAL = 'EF' AND A.FECHA = '%1' "
                                 "AND A.IDCAJAS = '%2'")
                      .arg(kDia, QString::fromLatin1(caja).rightJustified(4)));
  }
};

// Corrected at box 3341, unchanged or raised from 1 to 2 (the 121 more paid in cash there): the
// sale, its lines, its stock rows and what box 1 took stay at box 1; box 3341 counts only what its
// drawer took or gave back. The sale's own receipt is the one the same sale saved at once has, its
// lines each at the box whose drawer took or gave them.
TEST_P(CajaCorreccionPrograma, WhatTheClerkDidNotChangeStaysInTheBoxThatTookIt) {
  const struct {
    const char* caso;
    const char* vendido;  // the quantity sold at box 1 (121 each)
    std::vector<std::pair<const char*, const char*>> pagos;  // how it was paid there
    const char* corregido;  // the quantity typed over it at box 3341, or none
    Cajon caja1, caja3341;
    const char* pagaCon = nullptr;  // the medium the correction pays the whole with instead, or none
    std::string recibo;  // the receipt's entry, as "account side amount box"
  } casos[] = {
      {"unchanged", "2", {{"EF", "242"}}, nullptr, {242, 242, 242, 1}, {}, nullptr,
       "1.3.0000 H 242 1 / 1.1.01 D 242 1"},
      {"paid by debit card and cash with change, unchanged", "2", {{"TD", "100"}, {"EF", "200"}}, nullptr, {142, 242, 242, 1, 100}, {}, nullptr,
       "1.3.0000 H 242 1 / 1.1.06 D 100 1 / 1.1.01 D 200 1 / 1.1.01 H 58 1"},
      {"raised from 1 to 2", "1", {{"EF", "121"}}, "2", {121, 121, 242, 1}, {121, 121, 0, 0}, nullptr,
       "1.3.0000 H 242 1 / 1.1.01 D 121 1 / 1.1.01 D 121 3341"},
      // Lowered from 2 to 1: box 3341's drawer gives the 121 of change back, box 1's keeps the 242.
      {"lowered from 2 to 1", "2", {{"EF", "242"}}, "1", {242, 242, 121, 1}, {-121, -121, 0, 0}, nullptr,
       "1.3.0000 H 121 1 / 1.1.01 D 242 1 / 1.1.01 H 121 3341"},
      // Box 3341 hands the customer's cash back and takes his card: box 1's drawer keeps the 242.
      {"paid by debit card instead", "2", {{"EF", "242"}}, nullptr, {242, 242, 242, 1}, {-242, 0, 0, 0, 242}, "TD",
       "1.3.0000 H 242 1 / 1.1.06 D 242 3341 / 1.1.01 D 242 1 / 1.1.01 H 242 3341"},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (!primero) {
      OtroCaso(primero);
      PreparaImpresora();
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    primero = false;
    ASSERT_NO_FATAL_FAILURE(DelDia());
    ASSERT_NO_FATAL_FAILURE(Venta(c.pagos, c.vendido));
    const QString fc = claveVenta;
    ASSERT_NO_FATAL_FAILURE(Recarga(fc, "3341"));
    if (c.corregido) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.corregido));
    }
    if (c.pagaCon) {
      ASSERT_NO_FATAL_FAILURE(GrabaPagandoCon(c.pagaCon, "242"));
    } else {
      ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    }
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), c.caja1.ventas);
    EXPECT_EQ(Texto("SELECT MIN(IDCAJA) FROM V_MV_CPTEINSUMOS" + donde), QStringLiteral("1"));
    EXPECT_EQ(Texto("SELECT MAX(IDCAJA) FROM V_MV_CPTEINSUMOS" + donde), QStringLiteral("1"));
    // Its stock rows too: the goods left at box 1.
    const QString stock = QStringLiteral(" FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    EXPECT_EQ(Texto("SELECT MIN(IDCAJA)" + stock), QStringLiteral("1"));
    EXPECT_EQ(Texto("SELECT MAX(IDCAJA)" + stock), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(EfectivoEnDiario("1"), c.caja1.efectivo);
    EXPECT_DOUBLE_EQ(EfectivoEnDiario("3341"), c.caja3341.efectivo);
    // One receipt of the sale's total, its entry by box.
    const QString aplicado = QStringLiteral(" FROM MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '%1'").arg(fc);
    EXPECT_EQ(Cuenta("SELECT COUNT(*)" + aplicado), 1);
    EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + aplicado), c.caja1.ventas);
    EXPECT_EQ(Asiento(QStringLiteral("CBCT"), Texto("SELECT IDCOMPROBANTE" + aplicado), true).join(" / ").toStdString(), c.recibo);

    // Box 3341's closes, at the correcting workstation; then box 1's, at box 1.
    ASSERT_NO_FATAL_FAILURE(CierraComo(c.caja3341, "3341"));
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(DelDia());
    ASSERT_EQ(vb::Trim(ModGlobal::Estado().CajaActual), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(CierraComo(c.caja1, "1"));
  }
}

// After box 1's Z, the sale it took is corrected from 1 to 2, at box 3341 and at box 1 itself:
// F2 is refused naming box 1 and its day, and nothing is stored (the voucher, its journal and
// box 1's close row as the Z left them).
TEST_P(CajaCorreccionPrograma, ASaleOfAClosedBoxDayIsRefusedAtEveryBox) {
  ASSERT_NO_FATAL_FAILURE(DelDia());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "1"}}));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(CierraComo({121, 121, 121, 1}, "1"));
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
  const QString diario = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE FECHA = '15/06/2026'");
  const long lineas = Cuenta(diario);
  for (const char* caja : {"3341", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(caja ? caja : "1");
    ASSERT_NO_FATAL_FAILURE(Recarga(fc, caja));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
    PulsaGrabar("EF");
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("La caja 1 se encuentra cerrada para la fecha 15/06/2026")))
        << Mensajes();
    puesto.operador.Limpiar();
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), 121);
    EXPECT_EQ(Cuenta(diario), lineas);
    EXPECT_DOUBLE_EQ(EfectivoEnDiario("1"), 121);
    EXPECT_DOUBLE_EQ(EfectivoEnDiario("3341"), 0);
    EXPECT_DOUBLE_EQ(Cierre("TotalEfectivo", kDia), 121);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CajaCorreccionPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
