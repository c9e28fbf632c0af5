// The release of the source vouchers of an invoice that a credit note cancels completely.
#include "common/sql/Scripts.h"
#include "lookup/maestros/Aplicaciones.h"
#include "lookup/maestros/Maestros.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

using namespace maestrostest;

namespace {

const QString kFactura = "000100000010A";
const QString kRemito1 = "000100000001R";
const QString kRemito2 = "000100000002R";
const QString kNota = "000100000003A";

class Aplicaciones : public Maestros {
 protected:
  void SetUp() override {
    Maestros::SetUp();
    QX_CON_BASE();
    Cpte("FC", kFactura, "1500", 0);
    Cpte("RM", kRemito1, "0", 1);
    Cpte("RM", kRemito2, "0", 1);
    Cpte("FC", "000100000009A", "0", 1);
    Aplicacion("FC", kFactura, "RM", kRemito1);
    Aplicacion("FC", kFactura, "RM", kRemito2);
    Aplicacion("FC", kFactura, "FC", "000100000009A");  // not a type that is released
    // The delivery notes' lines: quantity, to invoice, prepared.
    Linea("RM", kRemito1, 1, "1002", "6", "0", "0");
    Linea("RM", kRemito1, 2, "4321", "3", "0", "0");
    Linea("RM", kRemito1, 3, "5678", "2", "1", "0");
    Linea("RM", kRemito2, 1, "1002", "8", "2", "5");
    Linea("RM", kRemito2, 2, "5678", "10", "1", "0");
    // The credit note's lines.
    Linea("NC", kNota, 1, "1002", "4", "NULL", "NULL");
    Linea("NC", kNota, 2, "5678", "5", "NULL", "NULL");
    Linea("NC", kNota, 3, "1002", "9", "NULL", "NULL");  // only the first line of an article counts
  }
  void Cpte(const QString& tc, const QString& id, const QString& importe, int finalizada) {
    Ejecutar("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IMPORTE, FINALIZADA) VALUES ('" + tc + "', '" + id + "', " +
             importe + ", " + QString::number(finalizada) + ")");
  }
  void Aplicacion(const QString& tc, const QString& id, const QString& tco, const QString& ido) {
    Ejecutar("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('" + tc + "', '" +
             id + "', '" + tco + "', '" + ido + "')");
  }
  void Linea(const QString& tc, const QString& id, int n, const QString& art, const QString& cantidad,
             const QString& aFacturar, const QString& preparada) {
    Ejecutar("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, "
             "CANTIDADPREPARADA, RECEPCION) VALUES ('" + tc + "', '" + id + "', " + QString::number(n) + ", '" +
             util::CodigoSQL(art, 25) + "', " + cantidad + ", " + aFacturar + ", " + preparada + ", 1)");
  }
  // What the release touches, as one text.
  QString Estado() const {
    QString t;
    ado::Recordset rs;
    const auto lee = [&](const QString& sql) {
      rs.Open(sql, base->conexion());
      while (!rs.Eof()) {
        for (int i = 0; i < rs.Fields().Count(); ++i) t += vb::Trim(util::TextoCampo(rs.Fields(i).Value())) + " ";
        t += "|";
        rs.MoveNext();
      }
      rs.Close();
      t += "\n";
    };
    lee("SELECT TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION ORDER BY ID");
    lee("SELECT TC, IDCOMPROBANTE, FINALIZADA FROM V_MV_CPTE ORDER BY TC, IDCOMPROBANTE");
    lee("SELECT TC, IDCOMPROBANTE, IDARTICULO, CANTIDADAFACTURAR, RECEPCION FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' "
        "ORDER BY IDCOMPROBANTE, IDCOMPLEMENTO");
    return t;
  }
  double AFacturar(const QString& id, int n) const {
    return util::TextoANumero(*base->Dato("SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND "
                                          "IDCOMPROBANTE = '" + id + "' AND IDCOMPLEMENTO = " + QString::number(n)));
  }
};

TEST_P(Aplicaciones, YesReleasesEverySource) {
  QX_CON_BASE();
  operador.ResponderMsgBox(ui::vbYes, "Los cuales se liberaran.");
  EXPECT_TRUE(ModGlobal::LiberaAplicacionesNC("FC", kFactura, vb::Currency(-1500), kNota, "NC"));
  const auto pregunta = operador.Mostradas().at(0);
  EXPECT_EQ(pregunta.prompt, "Esta Nota de Credito es por anulacion total del comprobante \r\nFC-" + kFactura +
                                 "?. Que tiene aplicados los siguientes comprobantes:\r\nRM" + kRemito1 + "\r\nRM" +
                                 kRemito2 + "\r\nLos cuales se liberaran.");
  EXPECT_EQ(pregunta.titulo, "Aviso");
  EXPECT_EQ(pregunta.botones, ui::vbYesNo);
  EXPECT_EQ(pregunta.icono, ui::vbInformation);
  // Application rows of both delivery notes gone, the other stays.
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT COUNT(*) FROM MV_APLICACION")), 1);
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 0")), 2);
  EXPECT_NE(util::TextoANumero(*base->Dato("SELECT FINALIZADA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000009A'")), 0);
  EXPECT_DOUBLE_EQ(AFacturar(kRemito1, 1), 4);  // nothing prepared: 0 + 4
  EXPECT_DOUBLE_EQ(AFacturar(kRemito1, 2), 0);  // not on the credit note
  EXPECT_DOUBLE_EQ(AFacturar(kRemito1, 3), 2);  // 1 + 5, never above the line's 2
  EXPECT_DOUBLE_EQ(AFacturar(kRemito2, 1), 5);  // 2 + 4, at most the 5 prepared
  EXPECT_DOUBLE_EQ(AFacturar(kRemito2, 2), 6);  // 1 + 5, nothing prepared
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT RECEPCION FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND "
                                           "IDCOMPROBANTE = '" + kRemito1 + "' AND IDCOMPLEMENTO = 1")),
            0);
  EXPECT_NE(util::TextoANumero(*base->Dato("SELECT RECEPCION FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND "
                                           "IDCOMPROBANTE = '" + kRemito1 + "' AND IDCOMPLEMENTO = 2")),
            0);
}

TEST_P(Aplicaciones, NothingChangesWithoutAWholeCancellationOrAYes) {
  QX_CON_BASE();
  const QString antes = Estado();
  // Partial: nothing asked.
  EXPECT_FALSE(ModGlobal::LiberaAplicacionesNC("FC", kFactura, vb::Currency(1000), kNota, "NC"));
  EXPECT_TRUE(operador.Mostradas().empty());
  // No voucher, no type: nothing asked.
  EXPECT_FALSE(ModGlobal::LiberaAplicacionesNC("FC", "000100000099A", vb::Currency(1500), kNota, "NC"));
  EXPECT_FALSE(ModGlobal::LiberaAplicacionesNC(" ", kFactura, vb::Currency(1500), kNota, "NC"));
  EXPECT_TRUE(operador.Mostradas().empty());
  // No.
  operador.ResponderMsgBox(ui::vbNo);
  EXPECT_FALSE(ModGlobal::LiberaAplicacionesNC("FC", kFactura, vb::Currency(1500), kNota, "NC"));
  EXPECT_EQ(Estado(), antes);
}

TEST_P(Aplicaciones, AFailingLineUpdateUndoesTheWholeRelease) {
  QX_CON_BASE();
  // The source lines become a view that refuses updates.
  Ejecutar("CREATE TABLE LINEAS_PRUEBA (TC VARCHAR(4) NOT NULL, IDCOMPROBANTE VARCHAR(13) NOT NULL, IDCOMPLEMENTO INT NOT "
           "NULL, IDARTICULO VARCHAR(25) NOT NULL, CANTIDAD DECIMAL(18,4) NULL, CANTIDADAFACTURAR DECIMAL(18,4) NULL, "
           "CANTIDADPREPARADA DECIMAL(18,4) NULL, RECEPCION BIT NOT NULL)");
  Ejecutar("INSERT INTO LINEAS_PRUEBA SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, "
           "CANTIDADPREPARADA, RECEPCION FROM V_MV_CPTEINSUMOS");
  // (the views over the lines go first: PostgreSQL keeps a table that views depend on)
  for (const char* vista : {"SS_V_MV_CPTEINSUMOS", "V_RemitosPendientes", "VT_V_MV_INSUMOS_NPPENDIENTEud", "VT_V_MV_INSUMOS_APLICACION", "VT_V_MV_INSUMOS_APLICADOS", "VT_V_MV_CPTEINSUMOS_CONS2",
                            "VT_V_MV_Insumos_NPPend_ConDep", "VT_V_MV_Insumos_NPPendiente", "VT_V_MV_CPTEINSUMOS_UD"}) {
    Ejecutar(QStringLiteral("DROP VIEW ") + vista);
  }
  Ejecutar("DROP TABLE V_MV_CPTEINSUMOS");
  Ejecutar("CREATE VIEW V_MV_CPTEINSUMOS AS SELECT DISTINCT * FROM LINEAS_PRUEBA");
  const QString antes = Estado();
  operador.ResponderMsgBox(ui::vbYes, "Los cuales se liberaran.");
  operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbOK; });
  EXPECT_FALSE(ModGlobal::LiberaAplicacionesNC("FC", kFactura, vb::Currency(1500), kNota, "NC"));
  EXPECT_EQ(Estado(), antes);
  ASSERT_GE(operador.Mostradas().size(), 2u);  // the question, then the database's message
}

TEST_P(Aplicaciones, TheSavePutsTheReleaseInItsOwnScript) {
  QX_CON_BASE();
  // The credit note is not saved yet: its lines go in the same script, before the release.
  Ejecutar("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = 'NC'");
  operador.ResponderMsgBox(ui::vbYes);
  QStringList script = {"INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, RECEPCION) "
                        "VALUES ('NC', '" + kNota + "', 1, '" + util::CodigoSQL("1002", 25) + "', 3, 0)"};
  script << ModGlobal::PreparaLiberaAplicacionesNC("FC", kFactura, vb::Currency(1500), kNota, "NC");
  ASSERT_EQ(script.size(), 10);
  bool fallido = true;
  long nro = 0;
  ModGlobal::GActualizarDatoScript(script, fallido, nro);
  EXPECT_FALSE(fallido);
  EXPECT_DOUBLE_EQ(AFacturar(kRemito1, 1), 3);
  EXPECT_DOUBLE_EQ(AFacturar(kRemito2, 1), 5);
  EXPECT_DOUBLE_EQ(AFacturar(kRemito2, 2), 1);
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT COUNT(*) FROM MV_APLICACION")), 1);
}

// What the sources owe counts as given back what the invoice took of each, article by article,
// up to what the credit note returns of the article, given out over the sources in order: the
// invoice's line of 1002 took 10 of the first note and 5 of the second (its shares), its line of
// 5678 1 of the second; the credit note returns 4 + 9 of 1002 (its first line of it, which names
// the invoice, keeps counting for it) and 5 of 5678. Answered No, nothing is given back.
TEST_P(Aplicaciones, TheCreditNoteGivesBackWhatTheInvoiceTookOfEachSource) {
  QX_CON_BASE();
  Ejecutar("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = 'NC'");
  Cpte("NC", kNota, "1500", 0);
  const auto linea = [this](const QString& tc, const QString& id, int secuencia, const QString& art, const QString& cantidad,
                            const QString& origen) {
    Ejecutar("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, TC_ORIGEN, "
             "IDCOMPROBANTEORIGEN, RECEPCION) VALUES ('" + tc + "', '" + id + "', 0, " + QString::number(secuencia) + ", '" +
             util::CodigoSQL(art, 25) + "', " + cantidad + ", " + origen + ", 0)");
  };
  const auto parte = [this](int secuencia, const QString& art, const QString& remito, const QString& cantidad) {
    Ejecutar("INSERT INTO V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, TC_ORIGEN, "
             "IDCOMPROBANTEORIGEN, CANTIDAD) VALUES ('FC', '" + kFactura + "', 0, " + QString::number(secuencia) + ", '" +
             util::CodigoSQL(art, 25) + "', 'RM', '" + remito + "', " + cantidad + ")");
  };
  linea("FC", kFactura, 1, "1002", "15", "'RM', '" + kRemito1 + "'");
  parte(1, "1002", kRemito1, "10");
  parte(1, "1002", kRemito2, "5");
  linea("FC", kFactura, 2, "5678", "1", "'RM', '" + kRemito2 + "'");
  linea("NC", kNota, 1, "1002", "4", "'FC', '" + kFactura + "'");
  linea("NC", kNota, 2, "5678", "5", "NULL, NULL");
  linea("NC", kNota, 3, "1002", "9", "NULL, NULL");
  const auto aplicado = [this](const char* tc, const QString& id, const char* art) {
    return util::TextoANumero(*base->Dato(QStringLiteral("SELECT ISNULL(SUM(CantidadAplicada), 0) FROM VT_V_MV_INSUMOS_APLICACION WHERE "
                                                         "TCO_ORIGEN = '%1' AND IDCOMPROBANTEORIGEN = '%2' AND IDARTICULO = '%3'")
                                              .arg(QLatin1String(tc), id, util::CodigoSQL(QLatin1String(art), 25))));
  };
  struct Caso {
    int respuesta;
    double primero1002, segundo1002, segundo5678;
  } casos[] = {{ui::vbNo, 10, 5, 1}, {ui::vbYes, 0, 2, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    operador.ResponderMsgBox(c.respuesta, "Los cuales se liberaran.");
    EXPECT_EQ(ModGlobal::LiberaAplicacionesNC("FC", kFactura, vb::Currency(1500), kNota, "NC"), c.respuesta == ui::vbYes);
    EXPECT_DOUBLE_EQ(aplicado("RM", kRemito1, "1002"), c.primero1002);
    EXPECT_DOUBLE_EQ(aplicado("RM", kRemito2, "1002"), c.segundo1002);
    EXPECT_DOUBLE_EQ(aplicado("RM", kRemito2, "5678"), c.segundo5678);
    EXPECT_DOUBLE_EQ(aplicado("FC", kFactura, "1002"), 4) << "the credit note's line still counts for the invoice";
  }
  // The invoice's own lines and shares are left as they were.
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS_ORIGENES WHERE TC = 'FC'")), 2);
  EXPECT_EQ(util::TextoANumero(*base->Dato("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC'")), 2);
}

// The release is asked by what the invoice still has uncredited: its 1500 less the standing credit
// notes applied to it before (600), the note being saved left out when it is stored already (a
// correction of it). A note that covers the 900 left, or more, frees the sources; one below it,
// nothing. An annulled earlier note credits nothing.
TEST_P(Aplicaciones, TheReleaseIsAskedByWhatTheInvoiceStillHasUncredited) {
  QX_CON_BASE();
  const auto nota = [this](const QString& id, const QString& importe, int anulada) {
    Ejecutar("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IMPORTE, FINALIZADA, ANULADA, TCORIGEN, COMPROBANTEORIGEN) VALUES ('NC', '" +
             id + "', " + importe + ", 0, " + QString::number(anulada) + ", 'FC', '" + kFactura + "')");
  };
  nota("000100000004A", "600", 0);
  nota("000100000005A", "700", 1);  // annulled
  struct Caso {
    const char* nombre;
    const char* total;
    bool libera;
  } casos[] = {{"the 900 left", "900", true}, {"above them", "1500", true}, {"below them", "899.99", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const vb::Currency total = vb::Currency::FromDouble(QString::fromLatin1(c.total).toDouble());
    EXPECT_EQ(ModGlobal::OrigenesLiberables("FC", kFactura, total, "NC", kNota).size(), c.libera ? 2u : 0u);
    EXPECT_EQ(ModGlobal::OrigenesLiberables("FC", kFactura, -total, "NC", kNota).size(), c.libera ? 2u : 0u) << "in absolute value";
  }
  // The note being saved, stored already, does not count against itself.
  nota(kNota, "900", 0);
  EXPECT_EQ(ModGlobal::OrigenesLiberables("FC", kFactura, vb::Currency(900), "NC", kNota).size(), 2u);
  EXPECT_TRUE(ModGlobal::OrigenesLiberables("FC", kFactura, vb::Currency(900)).empty()) << "counted when not named";
  // Nothing left uncredited: nothing to free.
  nota("000100000006A", "900", 0);
  EXPECT_TRUE(ModGlobal::OrigenesLiberables("FC", kFactura, vb::Currency(900), "NC", kNota).empty());
}

QX_MAESTROS(Aplicaciones);

}  // namespace
