// The delivery-data dialog on the demo company, on both engines, with real keys: the driver and
// date checked on Enter, the conditions of F2 (a wrong date, a driver the configuration asks for),
// Escape; and the one dialog the voucher's menu fills ahead and the save then shows and reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/DialogoDemo.h"
#include "dialogs/widgets/FrmDatosReparto.h"
#include "dialogs/widgets/Servicios.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

class Reparto : public qxtest::DialogoDemo<dialogs::FrmDatosReparto> {
 protected:
  // The field clicked, its text replaced by typing `texto`, then Enter.
  void Escribe(int campo, const QString& texto) {
    dlg->TXTFIELDS[static_cast<size_t>(campo)]->setFocus();
    QApplication::processEvents();
    dlg->TXTFIELDS[static_cast<size_t>(campo)]->selectAll();
    if (texto.isEmpty()) qxtest::Pulsa(Qt::Key_Delete);
    qxtest::Escribe(texto);
  }
  QWidget* Foco() const { return QApplication::focusWidget(); }
};

TEST_P(Reparto, EnterChecksTheDriverAndTheDateAndKeepsARefusedFieldInFocus) {
  Abre();
  const struct {
    int campo;
    const char* texto;
    const char* mensaje;  // nullptr: accepted, the focus on the next field
    const char* chofer;   // the driver's label after it (nullptr: not looked at)
  } casos[] = {
      {0, "", nullptr, nullptr},
      {0, "31/02/2026", "La Fecha Ingresada no es válida!!!", nullptr},
      {0, "16/06/2026", nullptr, nullptr},
      {3, "99", "El Chofer informado no Existe!!!", nullptr},
      {3, "1", nullptr, "PEREZ JUAN CARLOS"},
      {3, "", nullptr, "..."},
      {4, "NORTE", nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " in field " + std::to_string(c.campo));
    puesto.operador.Limpiar();
    Escribe(c.campo, QString::fromUtf8(c.texto));
    QLineEdit* campo = dlg->TXTFIELDS[static_cast<size_t>(c.campo)];
    if (c.mensaje) {
      ASSERT_EQ(puesto.operador.Mensajes(), QStringList{QString::fromUtf8(c.mensaje)});
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador..."));
      EXPECT_TRUE(dlg->lHayError);
      EXPECT_EQ(Foco(), campo);
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
      EXPECT_FALSE(dlg->lHayError);
      EXPECT_NE(Foco(), campo);
    }
    if (c.chofer) {
      EXPECT_EQ(dlg->LblChofer->text(), QString::fromUtf8(c.chofer));
    }
  }
}

TEST_P(Reparto, F2AcceptsUnlessTheDateIsWrongOrTheConfigurationWantsADriver) {
  const struct {
    const char* obligatorio;  // CHOFER_OBLIGATORIO_REPARTO (nullptr: not set)
    const char* fecha;
    const char* chofer;  // typed, not confirmed with Enter
    const char* mensaje;  // nullptr: accepted
  } casos[] = {
      {nullptr, "", "", nullptr},
      {"SI", "", "", "Debe informar el chofer/reparto!"},
      {"si", "16/06/2026", "", "Debe informar el chofer/reparto!"},
      {"si", "16/06/2026", "99", nullptr},  // never confirmed: not looked for
      {"NO", "", "", nullptr},
      {nullptr, "31/02/2026", "1", "Fecha Incorrecta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.obligatorio ? c.obligatorio : "-") + " / " + c.fecha + " / " + c.chofer);
    if (c.obligatorio) ModGlobal::GrabaCfg(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO"), vb::Variant(QString::fromLatin1(c.obligatorio)));
    Abre();
    dlg->TXTFIELDS[0]->setText(QString::fromLatin1(c.fecha));
    dlg->TXTFIELDS[3]->setFocus();
    QApplication::processEvents();
    qxtest::Teclea(QString::fromLatin1(c.chofer));
    puesto.operador.Limpiar();
    qxtest::Pulsa(Qt::Key_F2);
    if (c.mensaje) {
      EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QString::fromUtf8(c.mensaje)});
      EXPECT_FALSE(dlg->Aceptar);
      EXPECT_TRUE(dlg->isVisible());
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
      EXPECT_TRUE(dlg->Aceptar);
      EXPECT_FALSE(dlg->isVisible());
    }
  }
  // Escape cancels.
  Abre();
  dlg->Aceptar = true;
  dlg->TXTFIELDS[1]->setFocus();
  QApplication::processEvents();
  qxtest::Pulsa(Qt::Key_Escape);
  EXPECT_FALSE(dlg->Aceptar);
  EXPECT_FALSE(dlg->isVisible());
}

// One dialog for the voucher: what the menu's showing accepted is what the save finds; the save's
// modal showing takes its defaults and gives back what the operator accepted; cancelling there
// stops it; once the save dropped it, the next one starts empty.
TEST_P(Reparto, TheMenusShowingFillsWhatTheSaveThenShowsAndReads) {
  dialogs::RepartoDialogo servicio;
  EXPECT_EQ(servicio.Cajas(), voucher::CajasReparto{});
  servicio.MuestraSinEsperar();
  dialogs::FrmDatosReparto& d = servicio.Dialogo();
  EXPECT_TRUE(d.isVisible());
  QApplication::setActiveWindow(&d);
  QApplication::processEvents();
  ASSERT_EQ(Foco(), d.TXTFIELDS[0]);
  for (const char* texto : {"16/06/2026", "Av. San Martin 1500", "AB123CD", "1"}) qxtest::Escribe(QString::fromLatin1(texto));
  EXPECT_EQ(d.LblChofer->text(), QStringLiteral("PEREZ JUAN CARLOS"));
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_FALSE(d.isVisible());
  voucher::CajasReparto cajas = servicio.Cajas();
  EXPECT_EQ(cajas[voucher::kRepartoLugar1], QStringLiteral("Av. San Martin 1500"));
  EXPECT_EQ(cajas[voucher::kRepartoChofer], QStringLiteral("1"));

  // The save's showing: its defaults in the boxes; the operator adds the zone and accepts.
  cajas[voucher::kRepartoZona] = QStringLiteral("CENTRO");
  bool cancela = false;
  puesto.operador.GuionModal(QStringLiteral("FrmDatosReparto"), [&](QObject* v) {
    auto* w = static_cast<dialogs::FrmDatosReparto*>(v);
    EXPECT_EQ(w, &d);
    EXPECT_EQ(w->TXTFIELDS[4]->text(), cancela ? QStringLiteral("SUR") : QStringLiteral("CENTRO"));
    w->show();
    QApplication::setActiveWindow(w);
    w->TXTFIELDS[4]->setFocus();
    QApplication::processEvents();
    w->TXTFIELDS[4]->selectAll();
    qxtest::Teclea(QStringLiteral("SUR"));
    qxtest::Pulsa(cancela ? Qt::Key_Escape : Qt::Key_F2);
    return 0;
  });
  EXPECT_TRUE(servicio.Mostrar(cajas));
  EXPECT_EQ(cajas[voucher::kRepartoZona], QStringLiteral("SUR"));
  EXPECT_EQ(cajas[voucher::kRepartoFechaEntrega], QStringLiteral("16/06/2026"));
  cancela = true;
  voucher::CajasReparto otra = cajas;
  EXPECT_FALSE(servicio.Mostrar(otra));
  servicio.Descarga();
  EXPECT_EQ(servicio.Cajas(), voucher::CajasReparto{});
}

INSTANTIATE_TEST_SUITE_P(Motores, Reparto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
