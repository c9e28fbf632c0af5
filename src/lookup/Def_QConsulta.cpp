#include "lookup/Def_QConsulta.h"

#include <QStringList>

#include "common/forms/Archivos.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/MascaraConsultas.h"
#include "platform/vb/Strings.h"

namespace Def_QConsulta {

namespace {

using vb::Igual;
bool Empieza(const QString& t, const char* inicio) { return t.startsWith(QLatin1String(inicio), Qt::CaseInsensitive); }
QString SinS(QString t) {
  if (t.endsWith(QLatin1Char('S'), Qt::CaseInsensitive)) t.chop(1);
  return t;
}

void Fija(QString& D, QString& R, QString& X, const QString& d, const QString& r, const QString& x = QString()) {
  D = d;
  R = r;
  X = x;
}

}  // namespace

bool NombresConsulta(QString& T, QString& D, QString& R, QString& X) {
  const QString t = T;
  bool regla = true;
  if (vb::IgualAAlguno(t, {"vt_proveedores", "vt_clientes"})) {
    Fija(D, R, X, QStringLiteral("Razon_Social"), QStringLiteral("Codigo"));
  } else if (vb::IgualAAlguno(t, {"TA_COMPROBANTES", "V_TA_Cpte"})) {
    T = QStringLiteral("VT_TA_Cpte");
    Fija(D, R, X, QStringLiteral("Descripcion"), QStringLiteral("Codigo"));
  } else if (Igual(t, "V_TA_PERCEPCION")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("IDPERCEPCION"));
  } else if (Igual(t, "V_TA_RETENCIONES")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("IDRETENCION"));
  } else if (Igual(t, "V_TA_UNIDADNEGOCIO")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"));
  } else if (Igual(t, "V_ta_PoliticaPrecios")) {
    Fija(D, R, X, QStringLiteral("Descripcion"), QStringLiteral("codigo"));
  } else if (Igual(t, "V_TA_CATEGORIAARTICULO")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("idcategoria"));
  } else if (vb::IgualAAlguno(t, {"V_TA_Cajas", "V_TA_Bancos", "V_TA_MotivoVta", "V_TA_MotivoCpra", "V_TA_Deposito",
                       "V_TA_Tecnicos", "V_TA_Tareas", "V_TA_Unidad", "V_TA_TipoArticulo", "V_TA_Rubros",
                       "V_TA_MotivoStock", "V_TA_CPRA_VTA", "V_TA_CATEGORIA", "V_TA_DESTINO", "V_TA_ORIGEN"})) {
    QString r = QStringLiteral("ID") + SinS(t.mid(5));
    if (Igual(t, "V_TA_CPRA_VTA")) r = QStringLiteral("IDCOND_CPRA_VTA");
    if (Igual(t, "V_TA_TipoArticulo")) r = QStringLiteral("IDTIPO");
    if (Igual(t, "V_TA_Cajas")) r = QStringLiteral("IDCajas");
    Fija(D, R, X, Igual(t, "V_TA_Tecnicos") ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIPCION"), r);
  } else if (vb::IgualAAlguno(t, {"P_TA_NIVELESTUDIO", "P_TA_CONOCIMIENTOS", "P_TA_Categorizacion", "P_TA_CentroMedico",
                       "P_TA_FormasDePago", "P_MA_Empresas", "P_TA_ZONARESIDENCIA", "P_TA_ObraSocial",
                       "P_TA_MotivoEgreso", "P_TA_Grupos", "P_TA_EstadoBusqueda", "P_TA_Areas", "P_TA_IDIOMAS",
                       "P_TA_TITULOs", "P_TA_ESTADOPOSTULANTE", "P_TA_Parentesco", "P_TA_EstadoCivil"})) {
    const QString resto = t.mid(5);
    Fija(D, R, X, Igual(t, "P_MA_Empresas") ? QStringLiteral("NombreEmpresa") : QStringLiteral("Descripcion"),
         QStringLiteral("ID") + (Igual(t, "P_TA_Areas") ? resto : SinS(resto)));
  } else if (Igual(t, "P_SINDICATOS")) {
    Fija(D, R, X, QStringLiteral("Descripcion"), QStringLiteral("IdSindicato"));
  } else if (Igual(t, "P_TA_Funciones")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("ID") + t.mid(5));
  } else if (vb::IgualAAlguno(t, {"TA_Categoria", "TA_Deposito", "TA_MotivoStock", "TA_TipoArticulo", "TA_Rubros"})) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"),
         Igual(t, "TA_TipoArticulo") ? QStringLiteral("IDTIPO") : QStringLiteral("ID") + SinS(t.mid(3)));
  } else if (Igual(t, "P_MA_Clientes")) {
    Fija(D, R, X, QStringLiteral("RAZON_SOCIAL"), QStringLiteral("IDCLIENTE"));
  } else if (Igual(t, "TA_Cpte")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(t, "V_TA_VENDEDORES")) {
    Fija(D, R, X, QStringLiteral("NOMBRE"), QStringLiteral("idvendedor"), QStringLiteral("NOMBRE"));
  } else if (Igual(t, "V_MA_ARTICULOS")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("ID") + SinS(t.mid(5)), QStringLiteral("DESCRIPCION"));
  } else if (Igual(t, "V_MV_COTIZAR")) {
    Fija(D, R, X, QStringLiteral("COT_OBSERVACIONES"), QStringLiteral("IDARTICULO"), QStringLiteral("COT_OBSERVACIONES"));
  } else if (Igual(t, "MA_ARTICULOS")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("ID") + SinS(t.mid(3)), QStringLiteral("DESCRIPCION"));
  } else if (Igual(t, "MA_MODELOS")) {
    Fija(D, R, X, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
  } else if (Igual(t, "MA_CHOFERES")) {
    Fija(D, R, X, QStringLiteral("APELLIDO, NOMBRES"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRES"));
  } else if (Igual(t, "MA_DESTINATARIOS")) {
    Fija(D, R, X, QStringLiteral("NOMBRE"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"));
  } else if (Igual(t, "MA_VEHICULOS")) {
    Fija(D, R, X, QStringLiteral("PATENTE,TIPO_VEHICULO,MODELO,TIPO"), QStringLiteral("PATENTE"), QStringLiteral("MODELO"));
  } else if (Igual(t, "MV_EJERCICIOS")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("PERIODO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(t, "TA_USUARIOS")) {
    Fija(D, R, X, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
  } else if (Empieza(t, "TA_")) {
    Fija(D, R, X, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Empieza(t, "MA_PRO") || Empieza(t, "MA_VEN") || Empieza(t, "MA_TRA") || Empieza(t, "MA_CON") ||
             Empieza(t, "MA_AGE")) {
    Fija(D, R, X, QStringLiteral("Razon_Social"), QStringLiteral("Codigo"), QStringLiteral("Razon_Social"));
  } else if (Empieza(t, "MA_CLI")) {
    Fija(D, R, X, QStringLiteral("Razon_Social"), QStringLiteral("Codigo"), QStringLiteral("Codigo_sucursal"));
  } else if (Empieza(t, "MA_")) {
    Fija(D, R, X, QStringLiteral("Descripcion"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"));
  } else if (Empieza(t, "[MA_CA")) {
    Fija(D, R, X, QStringLiteral("nombre"), QStringLiteral("Codigo"), QStringLiteral("nombre"));
  } else if (Empieza(t, "MV_PRO")) {
    Fija(D, R, X, QStringLiteral("ASUNTO"), QStringLiteral("ID"), QStringLiteral("ASUNTO"));
  } else {
    regla = false;
  }
  if (Igual(t, "ta_codigospostales"))
    Fija(D, R, X, QStringLiteral("LOCALIDAD"), QStringLiteral("cp"), QStringLiteral("LOCALIDAD"));
  return regla;
}

void DefineConsulta(QString& T, QString& D, QString& R, QString& X, bool Mostrar, const QString& W) {
  NombresConsulta(T, D, R, X);
  lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
  const QString mascara = lookup::CarpetaConsultas() + lookup::kArchivoMascaras;
  if (ModGlobal::ExisteArchivo(mascara)) {
    if (Igual(T, "VT_CLIENTES") || Igual(T, "VT_PROVEEDORES")) R = QStringLiteral("CODIGO");
    const QString q = QStringLiteral("select ") + D + QLatin1Char(',') + R + QStringLiteral(" from ") + T +
                      QLatin1Char(' ') + W;
    motor.CampoDevuelto = R;
    if (!X.isEmpty()) motor.CmpsDevueltos << X;
    QString campoBusqueda;
    QString where = W;
    motor.ConsultaSearch(T, &motor.CmpsDevueltos, QString(), campoBusqueda, where, q);
    const QString valor = motor.ValorDevuelto.IsText() ? motor.ValorDevuelto.AsString() : QString();
    if (!valor.isEmpty()) {
      R = valor;
      if (motor.Valores && !motor.Valores->isEmpty()) X = motor.Valores->first();
    } else {
      R.clear();
      X.clear();
    }
  } else if (Mostrar) {
    if (vb::Trim(D).isEmpty()) D = QStringLiteral(" * ");
    motor.CampoDevuelto = R;
    QString campoBusqueda, where;
    motor.ConsultaSearch(QStringLiteral("select ") + D + QLatin1Char(',') + R + QStringLiteral(" from ") + T +
                             QLatin1Char(' ') + W,
                         nullptr, QString(), campoBusqueda, where);
    const QString valor = motor.ValorDevuelto.IsText() ? motor.ValorDevuelto.AsString() : QString();
    R = valor;
  }
}

}  // namespace Def_QConsulta
