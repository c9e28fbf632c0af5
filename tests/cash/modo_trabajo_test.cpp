// The work mode of the workstation as a real dialog offscreen, driven by keys: what it shows of
// the stored keys and what "Aceptar" and "Cancelar" write, on both engines.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Caja.h"
#include "cash/widgets/frmModoTrabajo.h"
#include "platform/util/Sistema.h"
#include "session/Configuracion.h"

namespace {

using cajatest::Valor;
using qxtest::Motor;

// The first case seeds configuration rows and checks which options Form_Load selects; the second
// works the other way, choosing options by keyboard and reading the rows back. Clave writes a row
// of TA_CONFIGURACION and Guardada reads one, while Elige presses a control with the Space key.
// The second case keeps one window through three rounds, so each round starts from the choices and
// the stored keys the previous one left.
class ModoTrabajo : public ::testing::TestWithParam<Motor> {};

// The key is stored as spelled here, whereas Guardada looks it up in upper case; the one key that
// is both seeded and read back is already in upper case.
QString Clave(const char* clave, const char* valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '%1', "
                        "'%2', '', 0)")
      .arg(QString::fromLatin1(clave), QString::fromLatin1(valor));
}
QString Guardada(const qxtest::BaseTemporal& base, const QString& clave) {
  return Valor(base, QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '") + clave.toUpper() +
                         QStringLiteral("'"))
      .trimmed();
}
// Space on a control given the focus: a button clicked, an option chosen.
void Elige(QWidget* control) {
  // The key press goes to whatever has the focus, so the window must be shown and active before
  // this is called.
  control->setFocus();
  cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
}

TEST_P(ModoTrabajo, TheWindowShowsTheStoredChoices) {
  // modo is the index into optmodo: a stored P selects 0, N selects 1 and no key selects 2;
  // lower-case "p" and "si" count too. Both seeded cases store A4 as the format, yet the one whose
  // path ends in RPTS_EFACTURA58MM shows 58MM, so the folder prevails.
  const struct {
    const char* caso;
    QStringList filas;
    int modo;
    const char* tipo;
    const char* formato;
    const char* general;
  } casos[] = {
      {"sin claves", {}, 2, "", "Personalizado", "NORMAL"},
      {"punto de venta, 58", {Clave("ModoTpv_CAJA01", "p"), Clave("CAJA01_GOUR_CPTE_PC", "TK"),
                              Clave("FormatoImpresionEfactura", "A4"), Clave("RUTA_FORMULARIOS_EFACTURA", "/x/RPTS_EFACTURA58MM/"),
                              Clave("ModoTPVConsFinal", "si")},
       0, "TK", "58MM", "PUNTO DE VENTA"},
      {"completo, A4", {Clave("ModoTpv_CAJA01", "N"), Clave("FormatoImpresionEfactura", "A4"),
                        Clave("RUTA_FORMULARIOS_EFACTURA", "/x/RPTS_EFACTURA/")},
       1, "", "A4", "NORMAL"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    qxtest::Puesto puesto(cajatest::OpcionesVentanas());
    CAJA_ESQUEMA(base, GetParam(), c.filas);
    cash::frmModoTrabajo w;
    w.Form_Load();
    EXPECT_TRUE(w.optmodo[c.modo]->isChecked());
    EXPECT_EQ(w.txtCpteDef->text(), QString::fromLatin1(c.tipo));
    // Each option is compared by its caption, so the loop proves both that the expected one is
    // checked and that the other three are not.
    for (QRadioButton* r : {w.OptA4, w.Opt58, w.Opt80, w.OptPersonalizado})
      EXPECT_EQ(r->isChecked(), r->text() == QLatin1String(c.formato)) << r->text().toStdString();
    EXPECT_EQ(w.lblcfggral->text(), QStringLiteral("Configuración General Modo : ") + QString::fromLatin1(c.general));
    // With nothing stored, loading the window is itself a write: it saves the default format, in
    // upper case.
    if (c.filas.isEmpty()) {
      EXPECT_EQ(Guardada(*base, QStringLiteral("FormatoImpresionEfactura")), QStringLiteral("PERSONALIZADO"));
    }
  }
}

TEST_P(ModoTrabajo, AceptarWritesTheWorkstationsKeysAndCancelarNothing) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_ESQUEMA(base, GetParam(), {Clave("CAJA01_RUTA_FORMULARIOS_EFACTURA", "/propia/")});
  cash::frmModoTrabajo w;
  w.Form_Load();
  // Aceptar and Cancelar hide the window, so every round has to show and activate it again before
  // sending keys.
  const auto muestra = [&] {
    w.show();
    QApplication::setActiveWindow(&w);
  };
  muestra();
  // Point of sale, "TK" then "RM", the format left "Personalizado": the path key stays.
  Elige(w.optmodo[0]);
  Elige(w.OptTC2[0]);
  EXPECT_EQ(w.txtCpteDef->text(), QStringLiteral("TK"));
  Elige(w.OptTC2[3]);
  EXPECT_EQ(w.txtCpteDef->text(), QStringLiteral("RM"));
  Elige(w.cmdAceptar);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Guardada(*base, QStringLiteral("ModoTpv_CAJA01")), QStringLiteral("P"));
  EXPECT_EQ(Guardada(*base, QStringLiteral("CAJA01_GOUR_CPTE_PC")), QStringLiteral("RM"));
  // The seeded path survives because "Personalizado" has no folder of its own to write.
  EXPECT_EQ(Guardada(*base, QStringLiteral("CAJA01_RUTA_FORMULARIOS_EFACTURA")), QStringLiteral("/propia/"));

  // The general setting, a code typed by hand after a button, 80 mm.
  muestra();
  Elige(w.optmodo[2]);
  // The button puts its own code in the field first, so the NP stored below proves that the typed
  // text wins.
  Elige(w.OptTC2[1]);
  w.txtCpteDef->setFocus();
  cajatest::Borra();
  cajatest::Teclea(QStringLiteral("NP"));
  Elige(w.Opt80);
  Elige(w.cmdAceptar);
  // A null QString equals an empty one, so this accepts a blank value; the P saved in the first
  // round must be gone.
  EXPECT_EQ(Guardada(*base, QStringLiteral("ModoTpv_CAJA01")), QString());
  EXPECT_EQ(Guardada(*base, QStringLiteral("CAJA01_GOUR_CPTE_PC")), QStringLiteral("NP"));
  EXPECT_EQ(Guardada(*base, QStringLiteral("CAJA01_RUTA_FORMULARIOS_EFACTURA")),
            util::CarpetaPrograma() + QStringLiteral("RPTS_EFACTURA80MM/"));

  // Cancelar after changes: nothing written, the changes stay on the window.
  muestra();
  // Option 1 differs from the stored state, so a write by Cancelar would show in the mode key
  // checked below.
  Elige(w.optmodo[1]);
  Elige(w.cmdCancelar);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Guardada(*base, QStringLiteral("ModoTpv_CAJA01")), QString());
  EXPECT_TRUE(w.optmodo[1]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Motores, ModoTrabajo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
