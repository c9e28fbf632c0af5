#pragma once
// The article section of the print data run on vouchers the program saved: the demo company on
// either engine, the counter user's session, a voucher built as the voucher window hands it to
// the save and saved by it (voucher/save/ComprobanteDePrueba.h); then the print data's working
// state for that voucher as the builder fills it (owner key, type, key, condition, header row)
// and the section run on it; its rows read back in ID order.
#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "printing/printdata/DatosImpresion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/save/ComprobanteDePrueba.h"

// Texts in the failure messages of these tests.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace qxtest {

// The print data's state of one voucher, as the builder fills it before its sections run.
class ImpresionDeComprobante {
 public:
  ImpresionDeComprobante(const QString& tc, const QString& id, short lineasSeparacion = 3) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    d.Db = &db;
    d.ClaveAuxiliar = util::UtilSistema::NombrePC() + QStringLiteral("|") + util::UtilSistema::UsuarioWindows();
    d.LineasSeparacion = lineasSeparacion;
    d.EntregadoMostrador =
        vb::Trim(ModGlobal::Cfg(QStringLiteral("entregado_mostrador"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    d.TC = util::RecortaTexto(tc, 4);
    d.Sucursal = id.mid(0, 4);
    d.Numero = id.mid(4, 8);
    d.Letra = id.mid(12, 1);
    d.IdComprobante = vb::Trim(d.Sucursal + d.Numero + d.Letra);
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Variant(d.TC)) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(d.IdComprobante)),
                      cabecera_);
    EXPECT_TRUE(cabecera_.State() == ado::adStateOpen && !cabecera_.Eof()) << "no voucher " << id.toStdString();
    d.IdComplemento = cabecera_.State() == ado::adStateOpen && !cabecera_.Eof()
                          ? vb::Trim(util::TextoCampo(cabecera_.Fields(QStringLiteral("IdComplemento"))))
                          : QStringLiteral("0");
    if (d.IdComplemento.isEmpty()) d.IdComplemento = QStringLiteral("0");
    d.CondicionComprobante = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(d.TC)) +
                             QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(d.IdComprobante)) +
                             QStringLiteral(" AND IDCOMPLEMENTO = ") + d.IdComplemento;
    d.Cabecera = &cabecera_;
  }
  ~ImpresionDeComprobante() { d.Db->CierraRecordset(cabecera_); }

  printing::DatosImpresion d;

 private:
  ado::Recordset cabecera_;
};

// One print row as read back: its columns by name (upper case), each as text ("" for Null).
using FilaLeida = QHash<QString, QString>;

inline std::vector<FilaLeida> FilasImpresas(const BaseTemporal& base, const QString& usuario) {
  std::vector<FilaLeida> filas;
  ado::RecordsetPtr rs = base.conexion().Execute(
      QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE USUARIO = '%1' ORDER BY ID").arg(usuario));
  if (!rs || rs->State() != ado::adStateOpen) {
    ADD_FAILURE() << "no print rows read";
    return filas;
  }
  while (!rs->Eof()) {
    FilaLeida f;
    for (int i = 0; i < rs->Fields().Count(); ++i) {
      ado::Field campo = rs->Fields(i);
      f.insert(campo.Name().toUpper(), util::TextoCampo(campo.Value()));
    }
    filas.push_back(f);
    rs->MoveNext();
  }
  return filas;
}

// The rows of one kind, in their order.
inline std::vector<FilaLeida> DeTipo(const std::vector<FilaLeida>& filas, const QString& tipo) {
  std::vector<FilaLeida> r;
  for (const FilaLeida& f : filas)
    if (f.value(QStringLiteral("TIPO")) == tipo) r.push_back(f);
  return r;
}

// The fixture: the save's fixture (the demo company, the session) with the case's configuration.
class ArticulosImpresos : public GrabacionSinVentana {
 protected:
  // The print rows of the saved voucher, after the article section ran on it.
  std::vector<FilaLeida> Imprime(const QString& tc, const QString& id, short lineas = 3) {
    ImpresionDeComprobante imp(tc, id, lineas);
    printing::AgregaFilasArticulos(imp.d);
    usuario = imp.d.ClaveAuxiliar;
    return FilasImpresas(*base, usuario);
  }
  // The voucher typed and saved; "" when the save refused it.
  QString Graba(ComprobanteDePrueba& v) {
    if (!v.Graba()) {
      ADD_FAILURE() << "not saved: " << Mensajes() << " | " << v.grabacion.DescripcionError.toStdString();
      return QString();
    }
    return v.Id();
  }

  QString usuario;
};

}  // namespace qxtest
