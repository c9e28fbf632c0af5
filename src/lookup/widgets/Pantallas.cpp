#include "lookup/widgets/Pantallas.h"

#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "lookup/widgets/Lib_FrmCons3Tree.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/ui/widgets/TreeView.h"

namespace lookup {

void InstalaConsultas() {
  Lib_ClsCons3::Instala([] { return std::unique_ptr<VentanaConsultaLista>(std::make_unique<Lib_FrmCons3>()); },
                        [] { return std::unique_ptr<VentanaConsultaArbol>(std::make_unique<Lib_FrmCons3Tree>()); });
}

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("Lib_FrmCons3"), QStringLiteral("Consulta de artículos (lista)"), [] {
                         auto w = std::make_unique<Lib_FrmCons3>();
                         w->sql = QStringLiteral(
                             "SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS with(nolock) "
                             "WHERE SUSPENDIDO = 0 ORDER BY DESCRIPCION");
                         w->CampoDevuelto = QStringLiteral("IDARTICULO");
                         w->Form_Load();
                         w->ListView1->Seleccionar(1);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("Lib_FrmCons3Tree"), QStringLiteral("Consulta de familias (árbol)"), [] {
                         auto w = std::make_unique<Lib_FrmCons3Tree>();
                         w->sql = QStringLiteral("select IdFamilia,Descripcion from V_TA_FAMILIAS order by IdFamilia");
                         w->CampoDevuelto = QStringLiteral("IDFAMILIA");
                         w->CheckBoxes = true;
                         w->Form_Load();
                         w->TreeV->expandAll();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace lookup
