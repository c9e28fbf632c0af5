// A delivery note returning goods to a supplier, saved on both engines with the pending supplier
// credit note its entry window built: the note gets the next entry number of its register and
// the next number of its book, and goes into the save's transaction with the book's counter;
// when the transaction fails nothing of the note stays and the counter is as it was.
#include <gtest/gtest.h>

#include <QComboBox>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ado/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/ContabilidadReal.h"
#include "support/LecturaNumeros.h"
#include "support/ServiciosAsientosFalso.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace A = ::ColArticulos;

namespace {

const QString kRemito = QStringLiteral("000100000077R");

class DevolucionProveedor : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    for (const char* f : {
             "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, "
             "X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('NCPE', 1, 'NOTA DE CREDITO PENDIENTE', 'Compras', 'X', '0001', 1, "
             "99999999, 41)",
             "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CPRA', 'SUBDIARIO DE COMPRAS')",
             // The case's own register type of the notes in place of the demo company's.
             "DELETE FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = 'NCPE'",
             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', 'CPRA')",
             // An earlier entry of the register in January 2024: the note's entry is the next.
             "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [DEBE-HABER], IMPORTE, "
             "[NUMERO ASIENTO], MES_OPERATIVO, TIPO_REG, PERIODO) VALUES ('2011', 'NCPE', '0001', '00000040', 'X', 1, "
             "'H', 50, 7, 1, 'CPRA', 2024)",
         }) {
      base->Ejecutar(QString::fromLatin1(f));
    }
  }

  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM"));
    w->Inicio.EsDevolucionProveedores = true;
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("RM"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CUENTA", "2101"}, {"CONDICIONIVA", "1"}, {"IDCOND_CPRA_VTA", "2"}, {"IdMotivoVta", "1"},
             {"IdVendedor", "1"}, {"iddeposito", "1"}, {"SUCURSAL", "0001"}, {"NUMERO", "00000077"}, {"LETRA", "R"}}) {
      w->PoneCampo(QString::fromLatin1(campo), QString::fromLatin1(valor));
    }
    ui::FlexGrid& g = *w->MSFlexGrid2;
    if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
    g.SetRows(3);
    g.SetTextMatrix(1, A::Codigo, QStringLiteral("1"));
    g.SetTextMatrix(1, A::Descripcion, QStringLiteral("ARTICULO"));
    g.SetTextMatrix(1, A::UD, QStringLiteral("1"));
    g.SetTextMatrix(1, A::AuxIdUnidadBase, QStringLiteral("1"));
    g.SetTextMatrix(1, A::Cantidad, QStringLiteral("2"));
    g.SetTextMatrix(1, A::Importe, QStringLiteral("50"));
    g.SetTextMatrix(1, A::IVA, QStringLiteral("21"));
    qxtest::TotalesAl21(w->Totales(), vb::Currency(100));
  }

  // The pending note as the save command leaves it after its entry window.
  void NotaPendiente(const QString& sql) {
    voucher::EstadoAsiento& a = w->Grabacion.Asiento;
    a.NcpeSqlTemp = sql;
    a.NcpeSuc = QStringLiteral("0001");
    a.NcpeNro = QStringLiteral("@NNNNNN@");
    a.NcpeLetra = QStringLiteral("X");
  }

  QString Dato(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CStr(*v).trimmed() : QStringLiteral("(nada)");
  }
  QString Contador() const {
    return Dato(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'NCPE'"));
  }

  // The save's real cost centres and reconciliation guard under the fakes.
  qxtest::ContabilidadReal contabilidad;
  qxtest::ServiciosGrabacionFalsos servicios;
  qxtest::ServiciosAsientosFalso asientos;
};

// The note's line as its entry window writes it: the number inside quotes, the entry number as
// a quoted placeholder that becomes a plain number.
const char* kNota =
    "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [DEBE-HABER], IMPORTE, "
    "[NUMERO ASIENTO], MES_OPERATIVO, TIPO_REG, PERIODO, DETALLE) VALUES ('2011', 'NCPE', '0001', '@nnnnnn@', 'X', 1, "
    "'H', 100, '@AAAAAA@', 1, 'CPRA', 2024, 'Devolucion @NNNNNN@')";

TEST_P(DevolucionProveedor, ThePendingNoteIsNumberedAndStoredWithTheDeliveryNote) {
  NotaPendiente(QString::fromLatin1(kNota));
  w->ActualizarDatos();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '") + kRemito +
                 QStringLiteral("'")),
            QStringLiteral("1"));
  // The number the book holds next (41) and the next entry of the register (7 was the last).
  EXPECT_EQ(Dato(QStringLiteral("SELECT [NUMERO ASIENTO] FROM MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO = '00000041'")),
            QStringLiteral("8"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT DETALLE FROM MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO = '00000041'")),
            QStringLiteral("Devolucion 00000041"));
  EXPECT_EQ(w->Grabacion.Asiento.NcpeNro, QStringLiteral("00000041"));
  EXPECT_EQ(w->Grabacion.Asiento.NcpeAsiento, QStringLiteral("8"));
  EXPECT_EQ(Contador(), QStringLiteral("42")) << "the book's counter rose with the note";
  // The window's text keeps its placeholders for a save repeated after a collision.
  EXPECT_TRUE(w->Grabacion.Asiento.NcpeSqlTemp.contains(QLatin1String("@AAAAAA@")));
  // The counter and the note came before the delivery note's own rows, inside the one script.
  const QString& script = w->Grabacion.CopiaEnviada;
  EXPECT_TRUE(script.startsWith(QLatin1String("BEGIN TRANSACTION")));
  EXPECT_LT(script.indexOf(QLatin1String("'NCPE'")), script.indexOf(QLatin1String("V_MV_CPTE")));
}

// The note's entry number is one the save drew: it is recorded for the numbering guard as the
// note is written, the number its line carries in the script, and guarded once.
TEST_P(DevolucionProveedor, TheNotesEntryNumberIsGuardedAsTheScriptWritesIt) {
  NotaPendiente(QString::fromLatin1(kNota));
  w->ActualizarDatos();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  QStringList registrados, leidos;
  for (const auto& t : w->Grabacion.NumerosTomados.Numeros()) registrados << t.clase + QLatin1Char(':') + t.clave;
  for (const auto& t : qxtest::NumerosTomados({w->Grabacion.CopiaEnviada})) leidos << t.clase + QLatin1Char(':') + t.clave;
  EXPECT_EQ(registrados.join(QLatin1Char(' ')).toStdString(), "AS:1|2024|CPRA|8");
  EXPECT_EQ(leidos, registrados);
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'AS' AND CLAVE = '1|2024|CPRA|8' "
                                "AND CPTE_ORIGEN = '") +
                 kRemito + QStringLiteral("'")),
            QStringLiteral("1"));
}

TEST_P(DevolucionProveedor, AFailedTransactionLeavesNothingOfTheNoteNorOfItsCounter) {
  // A note whose line names a column that does not exist: the script fails at it.
  NotaPendiente(QString::fromLatin1(kNota).replace(QLatin1String("DETALLE)"), QLatin1String("NO_EXISTE)")));
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '0001'")), QStringLiteral("1"));
  EXPECT_EQ(Contador(), QStringLiteral("41"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '") + kRemito + QStringLiteral("'")),
            QStringLiteral("0"));
  EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gCnn.TransactionDepth(), 0);
}

TEST_P(DevolucionProveedor, WithoutAPendingNoteTheDeliveryNoteIsSavedAlone) {
  w->ActualizarDatos();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '0001'")), QStringLiteral("1"));
  EXPECT_EQ(Contador(), QStringLiteral("41"));
}

// An internal delivery note (the "RM-C" variant, point of sale 9999) ends its script with the
// supplier-return book's text once more; any other delivery note has it once, ahead of its rows.
TEST_P(DevolucionProveedor, AnInternalDeliveryNoteEndsItsScriptWithTheBooksText) {
  for (const bool interno : {false, true}) {
    SCOPED_TRACE(interno);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito") + QString(30, QLatin1Char(' ')) +
                      (interno ? QStringLiteral("RM-C") : QStringLiteral("RM")));
    w->PoneCampo(QStringLiteral("NUMERO"), interno ? QStringLiteral("00000078") : QStringLiteral("00000079"));
    NotaPendiente(QString::fromLatin1(kNota));
    w->ActualizarDatos();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    const QString script = w->Grabacion.CopiaEnviada.trimmed();
    const QString ultima = script.section(QLatin1Char('\r'), -1);
    EXPECT_EQ(ultima.contains(QLatin1String("'NCPE'")), interno) << ultima.toStdString();
    EXPECT_LT(script.indexOf(QLatin1String("'NCPE'")), script.indexOf(QLatin1String("V_MV_CPTE")));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DevolucionProveedor, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
