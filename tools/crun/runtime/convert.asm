; Conversions between char, int and long. A conversion takes its source where operand N of
; the source type lives and leaves the result where operand N of the target type lives: a
; char of operand 1 in A, of operand 2 in __oper2; an int in __oper1 or __oper2; a long by its
; address in __oper1 or __oper2 (a new long goes into the ring of long results). _exts_
; sign-extends, _uns_ zero-extends. X and Y are kept, and so is A when operand 2 changes
; (operand 1 may be a char waiting in A).

__exts_oper1_char_to_int:	sta	__oper1
		pha
		lda	#0
		sta	__oper1+1
		pla
		bpl	?done
		dec	__oper1+1
?done:		rts

__exts_oper2_char_to_int:	pha
		lda	#0
		sta	__oper2+1
		bit	__oper2
		bpl	?done
		dec	__oper2+1
?done:		pla
		rts

__exts_oper1_char_to_long:	jsr	__crun_save_all
		jsr	__crun_a_char_s
		jsr	__crun_a_to_oper1
		jmp	__crun_restore_all

__uns_oper1_char_to_long:	jsr	__crun_save_all
		jsr	__crun_a_char_u
		jsr	__crun_a_to_oper1
		jmp	__crun_restore_all

__exts_oper2_char_to_long:	jsr	__crun_save_all
		lda	__oper2
		jsr	__crun_a_char_s
		jsr	__crun_a_to_oper2
		jmp	__crun_restore_all

__uns_oper2_char_to_long:	jsr	__crun_save_all
		lda	__oper2
		jsr	__crun_a_char_u
		jsr	__crun_a_to_oper2
		jmp	__crun_restore_all

__exts_oper1_int_to_long:	jsr	__crun_save_all
		jsr	__crun_a_int_s
		jsr	__crun_a_to_oper1
		jmp	__crun_restore_all

__uns_oper1_int_to_long:	jsr	__crun_save_all
		jsr	__crun_a_int_u
		jsr	__crun_a_to_oper1
		jmp	__crun_restore_all

__exts_oper2_int_to_long:	jsr	__crun_save_all
		jsr	__crun_a_int2_s
		jsr	__crun_a_to_oper2
		jmp	__crun_restore_all

__uns_oper2_int_to_long:	jsr	__crun_save_all
		jsr	__crun_a_int2_u
		jsr	__crun_a_to_oper2
		jmp	__crun_restore_all

; __oper1_long_to_char: A = the low byte of the long at (__oper1), N and Z set from it.
__oper1_long_to_char:	sty	__crun_sy
		ldy	#0
		lda	(__oper1),y
		ldy	__crun_sy
		ora	#0
		rts

; __oper2_long_to_char: __oper2 = the low byte of the long at (__oper2).
__oper2_long_to_char:	jsr	__crun_save_all
		lda	(__oper2),y
		sta	__oper2
		jmp	__crun_restore_all

; __oper1_long_to_int, __oper2_long_to_int: the low two bytes of the long at (__oper1) into
; __oper1, of the long at (__oper2) into __oper2.
__oper1_long_to_int:	jsr	__crun_save_all
		lda	(__oper1),y
		sta	__crun_t
		iny
		lda	(__oper1),y
		sta	__oper1+1
		lda	__crun_t
		sta	__oper1
		jmp	__crun_restore_all

__oper2_long_to_int:	jsr	__crun_save_all
		lda	(__oper2),y
		sta	__crun_t
		iny
		lda	(__oper2),y
		sta	__oper2+1
		lda	__crun_t
		sta	__oper2
		jmp	__crun_restore_all
