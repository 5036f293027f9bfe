// Interrupts: the periodic NMI and IRQ timers and the entry into a handler.
#pragma once

#include "simulator/machine/machine.h"

namespace vsim {

// Raises the NMI or IRQ request whose period has run out (the NMI first; the IRQ timer only
// with I clear and no NMI pending).
void chk_int_delay(machine& m);
// Enter the handler of a pending NMI / IRQ.
void nmi_control(machine& m);
void irq_control(machine& m);

// Vectors of the handlers.
inline constexpr std::uint32_t nmi_vector = 0xFFFA;
inline constexpr std::uint32_t irq_vector = 0xFFFE;

}  // namespace vsim
