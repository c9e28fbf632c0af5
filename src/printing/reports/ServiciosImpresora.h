#pragma once
// The printing's answers to the voucher window: the print destination of a voucher type and
// letter and the fiscal check of a type (ServiciosValidacion), and the workstation's fiscal
// printer with its date (ServiciosInicio), and the report printer of the accounting-entry print
// and the cash drawer (ast::EstadoAst::Actual().impresor). Installed by app::RegistraServicios.

namespace printing {

void RegistraServiciosImpresora();

}  // namespace printing
