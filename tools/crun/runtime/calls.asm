; Calls, arguments, long stores and the switch: the argument pushers that move a value onto
; the C stack (it grows down: __stack_ptr is lowered by the size, then the value is stored at
; __stack_ptr), the indirect call, the long copies and the case-table search. X and Y are
; kept; so is A, except where the routine does not return.

__store_char_funct_arg:	jsr	__crun_save_all
		ldy	#1
		jsr	__crun_push_y
		ldy	#0
		lda	__crun_sa
		sta	(__stack_ptr),y
		jmp	__crun_restore_all

__store_int_funct_arg:	jsr	__crun_save_all
		ldy	#2
		jsr	__crun_push_y
		ldy	#0
		lda	__oper1
		sta	(__stack_ptr),y
		iny
		lda	__oper1+1
		sta	(__stack_ptr),y
		jmp	__crun_restore_all

; A three-byte pointer (a far address: __oper1 and its bank byte __oper1_high8), low byte
; first, as a banked pointer lies in the frame.
__store_banked_ptr_funct_arg:	jsr	__crun_save_all
		ldy	#3
		jsr	__crun_push_y
		ldy	#0
		lda	__oper1
		sta	(__stack_ptr),y
		iny
		lda	__oper1+1
		sta	(__stack_ptr),y
		iny
		lda	__oper1_high8
		sta	(__stack_ptr),y
		jmp	__crun_restore_all

__store_long_funct_arg:	jsr	__crun_save_all
		ldy	#4
		jsr	__crun_push_y
		ldy	#3
?byte:		lda	(__oper1),y
		sta	(__stack_ptr),y
		dey
		bpl	?byte
		jmp	__crun_restore_all

; __crun_push_y: __stack_ptr lowered by Y bytes.
__crun_push_y:	sty	__crun_t
		sec
		lda	__stack_ptr
		sbc	__crun_t
		sta	__stack_ptr
		lda	__stack_ptr+1
		sbc	#0
		sta	__stack_ptr+1
		rts

; __indirect_call: the function whose address is in __addr_reg (its RTS returns to the caller).
__indirect_call:	jmp	(__addr_reg)

; __store_long: the long at (__oper2) copied to (__oper1).
__store_long:	jsr	__crun_save_all
		ldy	#3
?byte:		lda	(__oper2),y
		sta	(__oper1),y
		dey
		bpl	?byte
		jmp	__crun_restore_all

; __store_double: the double at (__oper2) copied to (__oper1).
__store_double:	jsr	__crun_save_all
		ldy	#7
?byte:		lda	(__oper2),y
		sta	(__oper1),y
		dey
		bpl	?byte
		jmp	__crun_restore_all

; __store_long_oper2_indirect: the long at (__oper1) copied to (__oper2).
__store_long_oper2_indirect:	jsr	__crun_save_all
		ldy	#3
?byte:		lda	(__oper1),y
		sta	(__oper2),y
		dey
		bpl	?byte
		jmp	__crun_restore_all

; __struct_copy: the structure whose address is on top of the C stack copied to (__oper1), its
; size in __oper2 (0 to 65535 bytes); the address is taken off the stack. Whole pages first,
; then the rest.
__struct_copy:	jsr	__crun_save_all
		lda	#2
		jsr	__crun_copy_addresses
		ldx	__oper2+1
		beq	?rest
?page:		lda	(__crun_a),y
		sta	(__crun_b),y
		iny
		bne	?page
		inc	__crun_a+1
		inc	__crun_b+1
		dex
		bne	?page
?rest:		ldx	__oper2
		beq	?done
?byte:		lda	(__crun_a),y
		sta	(__crun_b),y
		iny
		dex
		bne	?byte
?done:		jmp	__crun_restore_all

; __crun_copy_addresses: the address on top of the C stack (its low and high byte) into
; __crun_a and the C stack moved past the A bytes that argument takes (2, or 3 with a bank
; byte); the target's address in __oper1 into __crun_b. Returns with Y = 0; changes A.
__crun_copy_addresses:	pha
		ldy	#0
		lda	(__stack_ptr),y
		sta	__crun_a
		iny
		lda	(__stack_ptr),y
		sta	__crun_a+1
		pla
		clc
		adc	__stack_ptr
		sta	__stack_ptr
		bcc	?popped
		inc	__stack_ptr+1
?popped:	lda	__oper1
		sta	__crun_b
		lda	__oper1+1
		sta	__crun_b+1
		ldy	#0
		rts

; __switch_comparison: the switch value in __oper2, the table of case values at __addr_reg and
; the table of their labels right after it, the case count in X (low byte) and Y (high byte),
; the default target in __oper1. Jumps to the label of the first case value equal to the
; switch value, else to the default target.
__switch_comparison:	stx	__crun_n
		sty	__crun_n+1
		lda	__addr_reg
		sta	__crun_b
		lda	__addr_reg+1
		sta	__crun_b+1
		lda	__crun_n
		asl	a
		sta	__crun_p
		lda	__crun_n+1
		rol	a
		sta	__crun_p+1
		clc
		lda	__crun_p
		adc	__crun_b
		sta	__crun_p
		lda	__crun_p+1
		adc	__crun_b+1
		sta	__crun_p+1
?case:		lda	__crun_n
		ora	__crun_n+1
		beq	?default
		ldy	#0
		lda	(__crun_b),y
		cmp	__oper2
		bne	?next
		iny
		lda	(__crun_b),y
		cmp	__oper2+1
		bne	?next
		ldy	#0
		lda	(__crun_p),y
		sta	__crun_q
		iny
		lda	(__crun_p),y
		sta	__crun_q+1
		jmp	(__crun_q)
?next:		clc
		lda	__crun_b
		adc	#2
		sta	__crun_b
		bcc	?label
		inc	__crun_b+1
?label:		clc
		lda	__crun_p
		adc	#2
		sta	__crun_p
		bcc	?count
		inc	__crun_p+1
?count:		lda	__crun_n
		bne	?low
		dec	__crun_n+1
?low:		dec	__crun_n
		jmp	?case
?default:	jmp	(__oper1)
