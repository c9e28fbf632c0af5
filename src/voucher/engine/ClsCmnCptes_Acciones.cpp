// The voucher action row of a save (V_MV_CPTEACCIONES), built through the pending field list.
#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"

namespace voucher {

void ClsCmnCptes::ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                  bool lEsAlta, bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL,
                                  const QString& /*NroAsiento: the row has no column for it*/, const QString& Cuenta,
                                  const QString& ProcesoLote) {
  using namespace util::ConversorValores;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  data::DB_Dll& db = Db();
  const auto texto = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };

  // The eleven columns, in the order of the statement, each with the step that gives its value.
  const std::pair<const char*, std::function<QString()>> columnas[] = {
      {"TC", [&] { return texto(AjustaTexto(vb::Trim(TC), 4)); }},
      {"IdComprobante", [&] { return texto(SucNroLetra); }},
      {"IdComplemento", [&] { return db.SQLValue(vb::Variant(IdComplemento), QStringLiteral("@")); }},
      {"Tipo_accion", [&] { return texto(ModGlobal::TipoAccionCpte(lEsAlta, lEsModificacion, false)); }},
      {"FECHAHORA",
       [&] { return texto(vb::Format(vb::Variant(vb::Clock::Actual().Now()), ModGlobal::FmtFechaHora())); }},
      {"Usuario", [&] { return texto(e.UsuarioActual); }},
      {"PC", [&] { return texto(util::UtilSistema::NombreEquipo()); }},
      {"SYSTEMUSER", [&] { return texto(interno::Ejecutable()); }},
      {"Proceso",
       [&] { return texto(RecortaTexto(vb::Trim(interno::Ejecutable()) + QStringLiteral(" ") + e.gParametroAdicional, 255)); }},
      {"ProcesoLote", [&] { return texto(vb::Trim(RecortaTexto(vb::Trim(ProcesoLote), 25))); }},
      {"Cuenta", [&] { return texto(vb::Trim(RecortaTexto(vb::Trim(Cuenta), 15))); }},
  };

  ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
  campos.ReDim(static_cast<int>(std::size(columnas)) - 1);
  for (int i = 0; i < static_cast<int>(std::size(columnas)); ++i) {
    campos[i].Campo = QString::fromUtf8(columnas[i].first);
    // A value that cannot be made (a text the literal builder refuses) is written as NULL, so
    // that the statement still stands with the values that could be made.
    campos[i].Valor = QStringLiteral("NULL");
    data::IgnoraErrores([&] { campos[i].Valor = columnas[i].second(); });
  }
  QString sql = QStringLiteral(" INSERT INTO V_MV_CPTEACCIONES ");
  ModGlobal::ArmaInsertSQL(sql, campos, true);
  if (GeneraSentencia) {
    SentenciaSQL = sql;
  } else {
    long filas = 0;
    db.EjecutaConsultaSQL(sql, filas);
  }
}

}  // namespace voucher
