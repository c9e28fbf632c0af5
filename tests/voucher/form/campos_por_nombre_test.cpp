// The voucher window's header fields by DataField: every lookup by name (the header box, its
// index, its text read and written, the start-up's field) reaches the box the walk of TXTFIELDS
// reaches, in any letter case and with blanks around, and follows a box whose DataField changes.
#include <gmock/gmock.h>

#include <QLineEdit>

#include "platform/util/widgets/Controles.h"
#include "support/ControlesVentana.h"
#include "platform/vb/Error.h"
#include "support/Puesto.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

using voucher::FrmMvVentas;

namespace {

class CamposPorNombre : public ::testing::Test {
 protected:
  // The error number a call raised (0: none).
  template <class F>
  static int Error(F&& f) {
    try {
      f();
    } catch (const vb::VbError& e) {
      return e.Number();
    }
    return 0;
  }

  qxtest::Puesto puesto;
  FrmMvVentas w;
};

TEST_F(CamposPorNombre, EveryHeaderFieldIsFoundByItsDataField) {
  for (const char* df : voucher::kDataFieldsCabecera) {
    const QString campo = QString::fromLatin1(df);
    for (const QString& nombre : {campo, campo.toLower(), campo.toUpper(), QStringLiteral("  %1 ").arg(campo)}) {
      SCOPED_TRACE(nombre.toStdString());
      QLineEdit* esperado = qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), static_cast<size_t>(util::IndiceCampo(nombre, qxtest::Arreglo<QLineEdit>(w, QStringLiteral("TXTFIELDS")))));
      EXPECT_EQ(w.CampoEncabezado(nombre), esperado);
      EXPECT_EQ(w.Campo(nombre), esperado);
      EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), static_cast<size_t>(w.IndiceEncabezado(nombre))), esperado);
      EXPECT_EQ(voucher::inicio::Campo(w, nombre), esperado);
      esperado->setText(QStringLiteral("x") + nombre);
      EXPECT_EQ(w.TextoCampo(nombre), QStringLiteral("x") + nombre);
    }
  }
  // A DataField no box bears: no box, an empty text, nothing written, VB error 340 where a box
  // must be there.
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("NOEXISTE")), nullptr);
  EXPECT_EQ(w.TextoCampo(QStringLiteral("NOEXISTE")), QString());
  w.PoneCampo(QStringLiteral("  numero"), QStringLiteral("00000042"));
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("NUMERO"))->text(), QStringLiteral("00000042"));
  w.PoneCampo(QStringLiteral("NOEXISTE"), QStringLiteral("x"));
  EXPECT_EQ(Error([&] { w.IndiceEncabezado(QStringLiteral("NOEXISTE")); }), util::kErrSinElemento);
  EXPECT_EQ(Error([&] { voucher::inicio::Campo(w, QStringLiteral("")); }), util::kErrSinElemento);
}

TEST_F(CamposPorNombre, ABoxThatChangesItsDataFieldIsFoundByTheNewOne) {
  QLineEdit* recargo = w.CampoEncabezado(QStringLiteral("PorcRecargo"));
  ASSERT_NE(recargo, nullptr);
  recargo->setProperty("DataField", QStringLiteral("Recargo"));
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("RECARGO")), recargo);
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("PorcRecargo")), nullptr);
  EXPECT_EQ(Error([&] { voucher::inicio::Campo(w, QStringLiteral("PorcRecargo")); }), util::kErrSinElemento);
  recargo->setProperty("DataField", QStringLiteral("PorcRecargo"));
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("porcrecargo")), recargo);
  EXPECT_EQ(w.CampoEncabezado(QStringLiteral("Recargo")), nullptr);
}

}  // namespace
