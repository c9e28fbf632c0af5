// The supervisor authorisation code.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "session/Autorizacion.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::Entorno;

TEST(ClaveAutorizacion, AnswerOfAChallenge) {
  const QString secreto = QStringLiteral("4821");
  const struct {
    const char* desafio1;
    const char* desafio2;
    const char* respuesta;
  } casos[] = {
      {"4821", "4821", "0000-0000"},
      {"1234", "5678", "1257-3613"},
      {"5678", "1234", "3613-1257"},  // the halves swap with the challenges
      {"1235", "5678", "1257-3614"},  // one digit of the first changes one digit of the second half
      {"12", "0000", "4821-3621"},    // missing positions count as 0
      {"1A3 ", "x9y9", "4128-3811"},  // and so do characters that are not digits
      {"", "", "4821-4821"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ModGlobal::CalculaClaveAutorizacion(c.desafio1, c.desafio2, secreto), QString::fromUtf8(c.respuesta))
        << c.desafio1 << " " << c.desafio2;
  }
}

TEST(ClaveAutorizacion, TheSecretIsTheInstallationsSetting) {
  Entorno entorno;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.Instalacion.ClaveAutorizacion = QStringLiteral("4821");
  EXPECT_TRUE(ModGlobal::ClaveAutorizacionConfigurada());
  EXPECT_EQ(ModGlobal::CalculaClaveAutorizacion("1234", "5678"), QStringLiteral("1257-3613"));
  EXPECT_TRUE(ModGlobal::VerificaClaveAutorizacion("1234", "5678", "1257-3613"));
  EXPECT_FALSE(ModGlobal::VerificaClaveAutorizacion("1234", "5678", "1257-3614"));
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST(ClaveAutorizacion, WithoutASecretManualApprovalIsRefused) {
  Entorno entorno;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  for (const char* secreto : {"", "12", "12345", "abcd"}) {
    e.Instalacion.ClaveAutorizacion = QString::fromUtf8(secreto);
    EXPECT_FALSE(ModGlobal::ClaveAutorizacionConfigurada()) << secreto;
    EXPECT_EQ(ModGlobal::CalculaClaveAutorizacion("1234", "5678"), QString()) << secreto;
    entorno.operador.ResponderMsgBox(ui::vbOK);
    // Not even the answer an unset secret of zeros would give passes.
    EXPECT_FALSE(ModGlobal::VerificaClaveAutorizacion("1234", "5678", "5678-1234")) << secreto;
    EXPECT_EQ(entorno.operador.Ultima().prompt, ModGlobal::MensajeSinClaveAutorizacion());
  }
  EXPECT_EQ(entorno.operador.Pendientes(), 0);
}

}  // namespace
