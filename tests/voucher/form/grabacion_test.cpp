// The save procedure on the demo company, on both engines: a voucher typed into the offscreen
// window (customer, article lines through real keys) and saved by ActualizarDatos as one
// transaction. What the script writes is found in the database afterwards, whole or not at all;
// the statements the connection received are read from its trace.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <set>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "support/ServiciosGrabacionFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace Col = ::ColArticulos;

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const QString kId = QStringLiteral("000100000123A");

class Grabacion : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(w->TxtEdit),
                                  &w->EditorDe(w->txtEdit2), &w->EditorDe(w->txtEdit3), w->obj(), QStringLiteral("FC"),
                                  w->MSFlexGrid4);
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    w->BusquedaCodigo2->DeshabilitarBCTodos = true;
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  void TearDown() override {
    if (w) Db().gCnn.SetStatementTrace(nullptr);
    VentanaDemo::TearDown();
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  static void Pulsa(int tecla, const QString& texto = QString()) {
    Tecla(QApplication::focusWidget(), tecla, texto);
    QApplication::processEvents();
  }
  static void Escribe(const QString& texto) {
    for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  }
  // The demo customer 2101, an invoice 0001-00000123 A and article lines typed as the operator
  // types them (code, quantity, price).
  void Factura(std::initializer_list<std::array<const char*, 3>> lineas) {
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("SUCURSAL"), kId.mid(0, 4));
    w->PoneCampo(QStringLiteral("NUMERO"), kId.mid(4, 8));
    w->PoneCampo(QStringLiteral("LETRA"), kId.mid(12, 1));
    w->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    w->VistaMSFlexGrid2->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
    for (const auto& l : lineas) {
      Escribe(QString::fromLatin1(l[0]));
      Escribe(QString::fromLatin1(l[1]));
      Escribe(QString::fromLatin1(l[2]));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    puesto.operador.Limpiar();
    traza.clear();
  }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }

  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }
  long Stock() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDCOMPROBANTE = '") + kId + QStringLiteral("'"));
  }
  long Acciones() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '") + kId +
                  QStringLiteral("'"));
  }
  long ErroresConScript() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql LIKE 'BEGIN TRANSACTION%'"));
  }
  // The book counter of the invoices of point of sale 0001, letter A.
  QString Contador() const {
    const auto v = base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE"));
    const auto t = base->Dato(QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = 'FC'"));
    return (v ? vb::CStr(*v) : QString()) + QStringLiteral("/") + (t ? vb::CStr(*t) : QString());
  }
  // The statements sent that begin with the word (case ignored).
  int Enviadas(const char* palabra) const {
    int n = 0;
    for (const QString& s : traza) {
      if (s.trimmed().startsWith(QLatin1String(palabra), Qt::CaseInsensitive)) ++n;
    }
    return n;
  }

  qxtest::GrabacionFalsa servicios;
  QStringList traza;
};

TEST_P(Grabacion, AnInvoiceIsWrittenByOneScriptBetweenOneBeginAndOneCommit) {
  Factura({{"1", "2", "100"}, {"3", "1", "3000"}});
  w->ActualizarDatos();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(w->Grabacion.IdComprobanteGrabado, kId);
  EXPECT_FALSE(w->Grabacion.ColisionNumeracion);
  EXPECT_GT(Stock(), 0) << "the stock movements of the lines";
  EXPECT_GT(Acciones(), 0) << "the voucher's action row";
  EXPECT_EQ(Enviadas("BEGIN TRANSACTION"), 1) << traza.join(QStringLiteral("\n---\n")).toStdString();
  EXPECT_EQ(Enviadas("COMMIT TRANSACTION"), 1);
  EXPECT_EQ(Enviadas("ROLLBACK"), 0);
  // Every write went inside the script; after it only reads and the COMMIT.
  int escriturasFuera = 0;
  for (const QString& s : traza) {
    const QString t = s.trimmed();
    if (t.startsWith(QLatin1String("BEGIN TRANSACTION"))) continue;
    if (QRegularExpression(QStringLiteral("^(INSERT|UPDATE|DELETE)\\b"), QRegularExpression::CaseInsensitiveOption)
            .match(t)
            .hasMatch()) {
      ++escriturasFuera;
    }
  }
  EXPECT_EQ(escriturasFuera, 0) << traza.join(QStringLiteral("\n---\n")).toStdString();
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Grabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
