; Test start-up: sets the hardware stack, the C stack and the library pointer, calls main,
; keeps what it returned and the final stack pointers, and stops where the runner waits.
; Its first three jumps stand at fixed places: the entry, the end loop and the trap loop
; that every interrupt vector (BRK included) leads to. The bank switch follows them, also at
; a fixed place: once its store has run, the machine maps bank X into the bank window (on a
; machine without banks it only keeps X in the cell).
crun_start:	.section
		ORG	__crun_start_at
__crun_entry:	jmp	__crun_begin
__crun_done:	jmp	__crun_done
__crun_trap:	jmp	__crun_trap
__crun_switch:	stx	__crun_bank
		rts
__crun_begin:	cld
		ldx	#$FF
		txs
		lda	#.low.__crun_c_stack_top
		sta	__stack_ptr
		lda	#.high.__crun_c_stack_top
		sta	__stack_ptr+1
		lda	#.low.__crun_lib_temp
		sta	__lib_temp_ptr
		lda	#.high.__crun_lib_temp
		sta	__lib_temp_ptr+1
		lda	#0
		sta	__crun_ring
		sta	__crun_bank
		sta	__crun_return_depth
		ldx	#__crun_main_bank	; main may be a banked function
		jsr	__crun_switch
		jsr	_main
		lda	__oper1
		sta	__crun_result
		lda	__oper1+1
		sta	__crun_result+1
		lda	__stack_ptr
		sta	__crun_final_sp
		lda	__stack_ptr+1
		sta	__crun_final_sp+1
		tsx
		stx	__crun_final_s
		jmp	__crun_done

crun_vectors:	.section
		ORG	$FFFA
		.word	__crun_trap
		.word	__crun_trap
		.word	__crun_trap

; The run-time routines follow in the program section.
		.program
