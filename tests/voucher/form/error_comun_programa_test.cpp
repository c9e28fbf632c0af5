// The common error dialog and its log as the operator meets them, in the program as a user starts
// it on the demo company and both engines: the customers' view gone from under the running
// program, the account typed in an invoice's header cannot be looked up; the operator is shown
// "Ha ocurrido el Siguiente Error (3704) ..." under the routine's name with Abort, Retry and
// Ignore, and each answer is one line of TQERR.LOG in the workstation's temporary folder.
#include <QApplication>

#include "voucher/form/DemoAMano.h"

namespace {

class ErrorComun : public qxtest::DemoAMano {};

TEST_P(ErrorComun, ALookupThatFailsIsToldAndLoggedWithTheOperatorsAnswer) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString antes = puesto.LogErrores();
  base->Ejecutar(QStringLiteral("DROP VIEW VT_CLIENTES"));
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("2102"));

  std::vector<ui::OperadorGuionado::Caja> comunes;
  for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox)) {
    if (c.titulo.contains(QLatin1String("Aviso al operador!!! - 2"))) comunes.push_back(c);
  }
  ASSERT_FALSE(comunes.empty()) << Mensajes();
  for (const auto& c : comunes) {
    EXPECT_TRUE(c.titulo.endsWith(QLatin1String(" - ExisteCliPro Aviso al operador!!! - 2 "))) << c.titulo.toStdString();
    EXPECT_TRUE(c.prompt.startsWith(QLatin1String("Ha ocurrido el Siguiente Error (3704) "))) << c.prompt.toStdString();
    EXPECT_EQ(c.estilo, ui::vbAbortRetryIgnore + ui::vbCritical);
    EXPECT_EQ(c.respuesta, ui::vbAbort);
  }
  const QStringList lineas = puesto.LogErrores().mid(antes.size()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), static_cast<qsizetype>(comunes.size())) << puesto.LogErrores().toStdString();
  for (const QString& l : lineas) {
    EXPECT_TRUE(l.startsWith(QLatin1String("06-15-2026 10:30:00 Rutina: - ExisteCliPro Mensaje Ha ocurrido el Siguiente Error (3704) ")))
        << l.toStdString();
    EXPECT_TRUE(l.endsWith(QLatin1String(" Respondio : Abortar"))) << l.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ErrorComun, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
